/// Whether Eve and her message box stand clear of what she talks about, on the tutorial's own talk and on
/// the story layer that tells the lessons' lines.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/state/services.h"
#include "engine/base/screen.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "house/furniture_object.h"
#include "tests/support/journey/journey.h"
#include "tests/support/screen_search.h"
#include "tutorial/lobby/lobby_action_table.h"
#include "tutorial/runner/tutorial_runner.h"
#include "ui/kit/localization/localized_string.h"

namespace qf {

class TalkCheck {
public:
    explicit TalkCheck(Journey& journey) : journey(journey) {}

    /// Checks the talk on show against what the game takes it to speak of; `where` names the moment in a
    /// failure. Each thing that it speaks of is on show while it says so.
    void ExpectClearOfItsSubject(const std::string& where) {
        ExpectOnTheScreen(where);
        ExpectWrappedForItsBox(where);
        ExpectEveInFrontOnlyToHerFeet(where);
        for (const auto& [key, subject] : LobbyTalkSubjects()) {
            if (!Says(Vusk::Localization::LocalizedTextCenter::GetText(key))) {
                continue;
            }
            checked.insert(key);
            const std::vector<Rect> shown =
                TutorialRunner::SubjectOnScreen(subject, &Utility::CurrentDatabase());
            if (subject.furniture != 0) {
                EXPECT_FALSE(shown.empty()) << "no furniture " << subject.furniture << " at " << where;
            } else if (!subject.whenOpen || !shown.empty()) {
                EXPECT_EQ(shown.size(),
                          subject.targets.size() + subject.whole.size() + (subject.model.empty() ? 0 : 1))
                    << "what " << key << " speaks of is not all shown at " << where;
            }
            for (const Rect& rect : shown) {
                EXPECT_TRUE(rect.size.x > 0 && rect.size.y > 0)
                    << key << " speaks of nothing seen at " << where;
                ExpectClearOf(key, rect, where);
            }
            // The rest of a list whose first row she speaks of: the box may have to stand over it, Eve not.
            for (const Rect& rect : TutorialRunner::AsideOnScreen(subject)) {
                ExpectClearOf(key + "'s list", rect, where, true);
            }
            // The player can still read the header and press its back button.
            for (const Rect& rect : TutorialRunner::HeaderOnScreen()) {
                ExpectClearOf("the header", rect, where);
            }
            if (subject.furniture != 0 && !shown.empty() && boundsChecked.insert(subject.furniture).second) {
                ExpectToBoundTheDrawnPieces(subject.furniture, shown, where);
            }
        }
        ExpectPawClearOfItsSubject(where);
    }

    /// The paw that points at a control draws none of its pixels on what its talk speaks of, nor on the
    /// header, though it points at something beside them.
    void ExpectPawClearOfItsSubject(const std::string& where) {
        std::vector<Rect> spoken;
        for (const Handle<TutorialRunner>& runner : World::Current().FindComponents<TutorialRunner>()) {
            std::ranges::copy(runner->PointerSpokenOf(), std::back_inserter(spoken));
        }
        std::vector<Handle<Node>> paws;
        for (const Handle<Node>& paw : journey->FindAll("DialogWithPointer(Clone)/Pointer")) {
            if (paw->IsActive()) {
                paws.push_back(paw);
            }
        }
        if (spoken.empty() || paws.empty()) {
            return;
        }
        // A pixel of smoothing along their edges.
        const auto within = [&spoken](Vec2 pixel) {
            return std::ranges::any_of(spoken, [pixel](const Rect& rect) {
                return Rect{rect.min + 1.0F, rect.size - 2.0F}.Contains(pixel);
            });
        };
        const auto [drawn, on] = DrawnPixels(paws, "the paw", within);
        EXPECT_GT(drawn, 0) << "the paw is not drawn at " << where;
        EXPECT_EQ(on, 0) << "of " << drawn << " pixels that the paw draws at " << where << ", on what "
                         << spoken.size() << " rectangles hold";
    }

    /// The pixels that these nodes draw, by drawing the screen with them and without them; and how many
    /// of those `counted` holds for, by their centres in screen rectangles' terms.
    std::pair<int, int> DrawnPixels(const std::vector<Handle<Node>>& nodes, const std::string& name,
                                    const std::function<bool(Vec2)>& counted) {
        const Ref<Texture> with = journey->Picture(name);
        for (const Handle<Node>& node : nodes) {
            node->SetActive(false);
        }
        const Ref<Texture> without = journey->Picture("without " + name);
        for (const Handle<Node>& node : nodes) {
            node->SetActive(true);
        }
        int changed = 0;
        int count = 0;
        for (int y = 0; y < with->Height(); ++y) {
            for (int x = 0; x < with->Width(); ++x) {
                const Color32 a = with->Pixel(x, y);
                const Color32 b = without->Pixel(x, y);
                if (a.r == b.r && a.g == b.g && a.b == b.b) {
                    continue;
                }
                ++changed;
                // The picture's rows run from the bottom of the screen up, as screen rectangles do.
                count += counted({x + 0.5F, y + 0.5F}) ? 1 : 0;
            }
        }
        return {changed, count};
    }

    /// Every pixel that the pieces of this furniture draw lies within one of their rectangles on the screen:
    /// the room is drawn with them and without them.
    void ExpectToBoundTheDrawnPieces(uint32_t itemId, const std::vector<Rect>& rects,
                                     const std::string& where) {
        const FurnitureData* furniture = Utility::CurrentDatabase().GetFurnitureDataByItemId(itemId);
        ASSERT_NE(furniture, nullptr) << itemId;
        std::vector<Handle<Node>> pieces;
        for (const Handle<FurnitureProperty>& piece : World::Current().FindComponents<FurnitureProperty>()) {
            if (piece->GetFurnitureId() == furniture->Id && piece->GetNode().IsActive()) {
                pieces.emplace_back(&piece->GetNode());
            }
        }
        // A few pixels of smoothing round their edges.
        const auto outside = [&rects](Vec2 pixel) {
            return std::ranges::none_of(rects, [pixel](const Rect& rect) {
                return Rect{rect.min - 3.0F, rect.size + 6.0F}.Contains(pixel);
            });
        };
        const auto [changed, out] = DrawnPixels(pieces, fmt::format("furniture {}", itemId), outside);
        EXPECT_GT(changed, 0) << "furniture " << itemId << " is not drawn at " << where;
        EXPECT_EQ(out, 0) << "of " << changed << " pixels that furniture " << itemId << " draws at " << where
                          << ", outside its " << rects.size() << " rectangles";
    }

    /// Eve's picture and the box of either layer, and the box beside the paw, lie within the screen: a box
    /// narrowed and moved aside is not drawn at its full width past the screen's edge. Only its foot may
    /// still be below the screen while the box slides in from there.
    void ExpectOnTheScreen(const std::string& where) {
        const Vec2 screen(Screen::Current().size);
        // A pixel of rounding along the edges.
        constexpr float ROUNDING = 1;
        for (const Handle<Node>& part : ShownParts()) {
            const Rect shown = ScreenBounds(*part);
            EXPECT_TRUE(shown.min.x >= -ROUNDING && shown.Max().x <= screen.x + ROUNDING &&
                        shown.Max().y <= screen.y + ROUNDING)
                << part->Path() << " stands at " << shown.min.x << "," << shown.min.y << " " << shown.size.x
                << "x" << shown.size.y << ", past the edge of the " << screen.x << "x" << screen.y
                << " screen at " << where;
        }
    }

    /// As made, Eve stands behind the box, which covers her up to her knees: wherever she stands, it covers
    /// no more of her than that.
    void ExpectEveInFrontOnlyToHerFeet(const std::string& where) {
        const std::vector<Handle<Node>> shown = ShownParts();
        for (const Handle<Node>& eve : shown) {
            const Rect stands = ScreenBounds(*eve);
            for (const Handle<Node>& box : shown) {
                if (eve->name != "Picture" || box->name != "Box" || stands.size.y <= 0) {
                    continue;
                }
                const Rect common = ScreenBounds(*box).Intersect(stands);
                if (common.size.x > 0 && common.size.y > 0) {
                    EXPECT_LE((common.Max().y - stands.min.y) / stands.size.y, 0.25F)
                        << box->Path() << " covers " << eve->Path() << " at " << where;
                }
            }
        }
    }

    /// Eve's picture and the box of either layer, where they show, leave the rectangle free; or only Eve.
    void ExpectClearOf(std::string_view what, const Rect& spoken, const std::string& where,
                       bool onlyEve = false) {
        for (const Handle<Node>& part : ShownParts()) {
            if (onlyEve && part->name != "Picture") {
                continue;
            }
            const Rect common = ScreenBounds(*part).Intersect(spoken);
            EXPECT_TRUE(common.size.x <= 0 || common.size.y <= 0)
                << part->Path() << " covers " << what << " by " << common.size.x << "x" << common.size.y
                << " at " << where;
        }
    }

    /// The speaker's picture and the message box of the tutorial's own talk and of the story layer, and the
    /// box beside the paw, those that are drawn now.
    std::vector<Handle<Node>> ShownParts() {
        std::vector<Handle<Node>> parts;
        const auto drawn = [](const Handle<Node>& node) {
            for (Node* up = node.Get(); up != nullptr; up = up->Parent().Get()) {
                if (const Handle<CanvasGroup> group = up->GetComponent<CanvasGroup>();
                    group && group->alpha <= 0) {
                    return false;
                }
            }
            const Handle<Image> image = node->GetComponent<Image>();
            return !image || (image->Enabled() && image->sprite);
        };
        for (const char* path : {"Character(Clone)/Picture", "NovelScreen(Clone)/Box", "NovelRunner/Picture",
                                 "NovelRunner/Box", "DialogWithPointer(Clone)/Dialog"}) {
            for (const Handle<Node>& part : journey->FindAll(path)) {
                if (part->IsActive() && drawn(part)) {
                    parts.push_back(part);
                }
            }
        }
        return parts;
    }

    /// Whether a talk shows the line, or at least its first half while it is typed out, however it is
    /// wrapped.
    static bool Says(const std::string& line) {
        const std::string whole = Squeezed(line);
        return std::ranges::any_of(ScreenSearch::ShownTexts(), [&whole](const std::string& text) {
            const std::string shown = Squeezed(text);
            return !shown.empty() && shown.size() * 2 >= whole.size() && whole.starts_with(shown);
        });
    }

    /// The line on show in the box of either layer is wrapped for the width that its box has now: no line is
    /// wider than the box, which would have the label break it again, and none ends where the next word would
    /// still have fitted on it.
    void ExpectWrappedForItsBox(const std::string& where) {
        for (const Handle<Node>& part : ShownParts()) {
            const Handle<Node> message = part->name == "Box" ? part->Find("Message") : nullptr;
            const Handle<Text> label = message ? message->GetComponent<Text>() : nullptr;
            if (!label || label->bestFit) {
                continue;
            }
            const Handle<Node> marker = part->Find("NextMarker");
            for (const std::string& fault : WrapFaults(*label, marker && marker->IsActive())) {
                ADD_FAILURE() << part->Path() << ": " << fault << " at " << where;
            }
        }
    }

    /// `whole` when the label's text is typed out to its end; else the word at its end may be half typed.
    static std::vector<std::string> WrapFaults(const Text& label, bool whole) {
        const CharacterStyle style{.bold = label.bold, .italic = label.italic, .size = label.size};
        const float width = label.GetNode().Size().x;
        // The wrap measures word by word, the check line by line.
        const float slack = label.size / 10;
        std::vector<std::string> lines;
        for (std::string_view rest = label.GetText();;) {
            const std::size_t end = rest.find('\n');
            lines.emplace_back(rest.substr(0, end));
            if (end == std::string_view::npos) {
                break;
            }
            rest.remove_prefix(end + 1);
        }
        std::vector<std::string> faults;
        for (std::size_t index = 0; index < lines.size(); ++index) {
            std::string line = lines[index];
            line.erase(line.find_last_not_of(' ') + 1);
            const float lineWidth = Text::MeasureWidth(line, style);
            if (line.find(' ') != std::string::npos && lineWidth > width + slack) {
                faults.push_back(
                    fmt::format("\"{}\" is {:.0f} wide in a box {:.0f} wide", line, lineWidth, width));
            }
            if (index + 1 == lines.size() || line.empty()) {
                continue;
            }
            const std::string& next = lines[index + 1];
            const std::size_t start = std::min(next.find_first_not_of(' '), next.size());
            const std::size_t end = next.find(' ', start);
            if (end == std::string::npos && index + 2 == lines.size() && !whole) {
                continue;
            }
            const std::string word = next.substr(start, end == std::string::npos ? end : end - start);
            if (!word.empty() && Text::MeasureWidth(line + " " + word, style) < width - slack) {
                faults.push_back(
                    fmt::format("\"{}\" ends before \"{}\", which fits beside it in a box {:.0f} wide", line,
                                word, width));
            }
        }
        return faults;
    }

    static std::string Squeezed(std::string text) {
        std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
        return text;
    }

    /// The keys of the talks that were seen and checked.
    std::set<std::string> checked;
    /// The furniture whose rectangle was checked against what it draws.
    std::set<uint32_t> boundsChecked;

private:
    Journey& journey;
};

}  // namespace qf
