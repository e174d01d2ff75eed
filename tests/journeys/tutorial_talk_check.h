/// Whether Eve and her message box stand clear of what she talks about, on the tutorial's own talk and on
/// the story layer that tells the lessons' lines.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "core/state/services.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "house/furniture_object.h"
#include "tests/support/journey/journey.h"
#include "tests/support/screen_search.h"
#include "ui/kit/localization/localized_string.h"

namespace qf {

/// What one talk speaks of without lighting it up.
struct SpokenOf {
    const char* key;
    std::vector<const char*> paths;
    /// Only what this list's view shows of the paths counts.
    const char* view = nullptr;
    /// A piece of furniture in the room, by its item id.
    uint32_t furniture = 0;
};

/// The talks that speak of something they don't light up, and what that is.
inline const std::vector<SpokenOf>& TalksThatSpeakOfSomething() {
    static const std::vector<SpokenOf> talks{
        {"tutorial_end_match_result_1_1", {"GetRewardTemplate/Slot(Clone)"}},
        {"tutorial_begin_auto_team", {"SetupTeam/AutoSetTeam"}},
        {"cat_room_message_4", {"FurnitureInventory/Drawer"}},
        {"cat_room_message_9", {"FurnitureInventory/Drawer"}},
        {"cat_room_message_10", {"FurnitureOverlay/Accept"}},
        {"cat_room_message_13", {"SelectCatInHouseWindow/Drawer"}},
        {"tutorial_cat_room_bed", {}, nullptr, 10001},
        {"tutorial_cat_room_bed_reply", {}, nullptr, 10001},
        {"tutorial_cat_room_secret", {}, nullptr, 10001},
        {"beginning_1_5_detail", {"CatDetailView/Sheet", "CatDetailView/Worn"}},
        {"beginning_1_5_stats", {"CatDetailView/Sheet", "CatDetailView/Worn"}},
        {"beginning_1_5_treats", {"CatDetailView/Sheet", "CatDetailView/Worn"}},
        {"beginning_1_5_treats_reply", {"CatDetailView/Sheet", "CatDetailView/Worn"}},
        {"tutorial_arena_2", {"Arena/OpponentListItem(Clone)"}, "Arena/Opponents"},
        {"tutorial_up_rank_1", {"CatUpRank/Sheet"}},
        {"tutorial_up_rank_2", {"CatUpRank/Sheet"}},
        {"tutorial_equipment_fusion_1", {"Fusion/Ring"}},
        {"tutorial_equipment_fusion_2", {"Fusion/Ring"}},
        {"tutorial_mission_1", {"Mission/DailyList"}},
        {"tutorial_mission_2", {"Mission/Track"}},
    };
    return talks;
}

class TalkCheck {
public:
    explicit TalkCheck(Journey& journey) : journey(journey) {}

    /// Checks the talk on show against what it speaks of; `where` names the moment in a failure.
    void ExpectClearOfItsSubject(const std::string& where) {
        ExpectWrappedForItsBox(where);
        for (const SpokenOf& talk : TalksThatSpeakOfSomething()) {
            if (!Says(Vusk::Localization::LocalizedTextCenter::GetText(talk.key))) {
                continue;
            }
            checked.insert(talk.key);
            if (talk.furniture != 0) {
                const std::optional<Rect> piece = FurnitureOnScreen(talk.furniture);
                EXPECT_TRUE(piece) << "no furniture " << talk.furniture << " at " << where;
                if (piece) {
                    ExpectClearOf(fmt::format("furniture {}", talk.furniture), *piece, where);
                }
            }
            const Handle<Node> view = talk.view != nullptr ? journey->Find(talk.view) : nullptr;
            for (const char* path : talk.paths) {
                const std::vector<Handle<Node>> shown = journey->FindAll(path);
                EXPECT_FALSE(shown.empty()) << path << " is not shown at " << where;
                for (const Handle<Node>& part : shown) {
                    const Rect rect =
                        view ? ScreenBounds(*part).Intersect(ScreenBounds(*view)) : ScreenBounds(*part);
                    if (rect.size.x > 0 && rect.size.y > 0) {
                        ExpectClearOf(path, rect, where);
                    }
                }
            }
        }
    }

    /// Eve's picture and the box of either layer, where they show, leave the rectangle free.
    void ExpectClearOf(std::string_view what, const Rect& spoken, const std::string& where) {
        for (const Handle<Node>& part : ShownParts()) {
            const Rect common = ScreenBounds(*part).Intersect(spoken);
            EXPECT_TRUE(common.size.x <= 0 || common.size.y <= 0)
                << part->Path() << " covers " << what << " by " << common.size.x << "x" << common.size.y
                << " at " << where;
        }
    }

    /// The speaker's picture and the message box of the tutorial's own talk and of the story layer, those
    /// that are drawn now.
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
                                 "NovelRunner/Box"}) {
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

    static std::optional<Rect> FurnitureOnScreen(uint32_t itemId) {
        const FurnitureData* furniture = Utility::CurrentDatabase().GetFurnitureDataByItemId(itemId);
        const uint32_t id = furniture != nullptr ? furniture->Id : 0;
        for (const Handle<FurnitureProperty>& piece : World::Current().FindComponents<FurnitureProperty>()) {
            const Bounds bounds = WorldBoundsOf(piece->GetNode());
            if (piece->GetFurnitureId() != id || piece->id < 0 || bounds.IsEmpty()) {
                continue;
            }
            Vec2 low(std::numeric_limits<float>::max());
            Vec2 high(std::numeric_limits<float>::lowest());
            for (const Vec3& corner : bounds.Corners()) {
                const Vec3 pixel = Camera::Main()->WorldToScreenPoint(corner);
                low = glm::min(low, Vec2(pixel.x, pixel.y));
                high = glm::max(high, Vec2(pixel.x, pixel.y));
            }
            return Rect{low, high - low};
        }
        return std::nullopt;
    }

    /// The keys of the talks that were seen and checked.
    std::set<std::string> checked;

private:
    Journey& journey;
};

}  // namespace qf
