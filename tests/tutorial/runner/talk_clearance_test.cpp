/*
 * Checks where the talk, that is Eve and her box, is placed so that it leaves free the parts of
 * the screen it speaks of. Keep hands the rectangles to the clearance, which moves, resizes or
 * hides the two nodes, and then measures them on the screen. A call with no rectangles must
 * restore the made layout, which also serves as the baseline for comparison. The placing runs once
 * a frame in the game, so the tests also check that a repeated call moves nothing and that it
 * works together with a running slide.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/canvas/canvas.h"
#include "story/chat_transition.h"
#include "tests/support/stage.h"
#include "tutorial/runner/talk_clearance.h"

namespace qf {
namespace {

/// Eve and her box as the story screens make them, on a screen one pixel to the unit; `box` adds to the box.
std::string Talk(const std::string& box = {}) {
    // `box` is spliced in between the size and the children of Box, so it must be indented by four
    // spaces like the keys around it.
    return R"(
anchor: stretch
children:
  - {name: Picture, anchor: bottom, at: [0, 120], size: [690, 920]}
  - name: Box
    anchor: bottom
    size: [1680, 330]
)" + box + R"(
    children:
      - {name: Message, anchor: stretch, margin: [80, 64, 140, 84], Text: {size: 40, align: top-left, bestFit: false, lineSpacing: 1.05}}
)";
}

/// The box's slide in and out from below the screen, as the story screens have it.
constexpr auto SLIDES = "    ChatTransition: {min: -650}";

// Touching edges do not count: a box that starts at x 800 beside a panel that ends there shares a
// width of 0.
bool Overlap(const Rect& a, const Rect& b) {
    const Rect common = a.Intersect(b);
    return common.size.x > 0 && common.size.y > 0;
}

/// How much of Eve, from her feet up, the box covers, as a share of her height.
float Covered(const Rect& box, const Rect& eve) {
    // Measured from her feet to the top of the shared part, so a box across her middle also counts
    // what lies below it. With the box's top at 330 and Eve standing from 120 to 1040, it is 210 /
    // 920, or about 0.23.
    const Rect common = box.Intersect(eve);
    return common.size.x > 0 && common.size.y > 0 ? (common.Max().y - eve.min.y) / eve.size.y : 0.0F;
}

// Screen rectangles copied after a placement, so that they can be compared once the nodes have
// moved on.
struct Placed {
    Rect eve;
    bool eveShown;
    Rect box;
};

class TalkClearanceTest : public testing::Test {
protected:
    // Sizes the screen before building, so that the talk is laid out for it, and records the
    // untouched layout in `made`.
    void Start(Vec2i screen) {
        stage.Resize(screen);
        const Handle<Node> talk = stage.Build(Talk(), stage.CanvasNode());
        eve = talk->Find("Picture");
        box = talk->Find("Box");
        made = Keep({});
    }

    /// Starts the box's slide in, as a story screen does for each line, or out.
    void StartSlide(bool in, bool& done) {
        // Just starts the slide. `done` is held by reference until the slide ends, so the caller
        // has to keep it alive over the frames that follow.
        const Handle<ChatTransition> slide = box->GetComponent<ChatTransition>();
        if (!in) {
            slide->Close([&done] { done = true; });
            return;
        }
        // In to where it stands when open.
        box->SetAnchoredPosition({box->AnchoredPosition().x, 0});
        // Opened after the box is put at height 0, which is the place the slide leads to. Its x is
        // left as it is, since a box moved aside keeps that.
        slide->Open([&done] { done = true; });
    }

    /// Plays frames until the slide is done, keeping the talk clear of `spoken` once a frame as the runner
    /// does.
    void EndSlide(const bool& done, const std::vector<Rect>& spoken) {
        // The limit of 120 frames turns a slide that never ends into a failure instead of a hang.
        // The step comes first, so that the clearance sees where the slide has just put the box.
        for (int frame = 0; frame < 120 && !done; ++frame) {
            stage.Step();
            Keep(spoken);
        }
        ASSERT_TRUE(done);
    }

    void Slide(bool in, const std::vector<Rect>& spoken) {
        bool done = false;
        StartSlide(in, done);
        EndSlide(done, spoken);
    }

    // Places the talk and then measures it. The bounds of Eve are filled in even when she is
    // hidden, so `eveShown` has to be read before they mean anything.
    Placed Keep(const std::vector<Rect>& spoken, const std::vector<Rect>& aside = {},
                const std::string& line = {}) {
        clearance.Keep({.spoken = spoken, .aside = aside, .line = line}, eve, box);
        return {ScreenBounds(*eve), eve->ActiveSelf(), ScreenBounds(*box)};
    }

    Stage stage;
    // One clearance serves all calls of a test, since putting the talk back depends on what it did
    // before.
    TalkClearance clearance;
    Handle<Node> eve;
    Handle<Node> box;
    Placed made{};
};

TEST_F(TalkClearanceTest, WithoutASubjectTheTalkStandsAsMadeAndIsPutBackAfterAMove) {
    Start({1920, 1080});
    // As made, the box stands in front of Eve's feet.
    EXPECT_GT(Covered(made.box, made.eve), 0.1F);
    // A strip along the bottom forces the box to move. Otherwise the return below would prove
    // nothing.
    EXPECT_NE(Keep({{{0, 0}, {1920, 400}}}).box, made.box);
    const Placed back = Keep({});
    EXPECT_EQ(back.eve, made.eve);
    EXPECT_TRUE(back.eveShown);
    EXPECT_EQ(back.box, made.box);
    // Bounds alone could match with another pivot, and a later resize would then grow the box from
    // the wrong point.
    EXPECT_EQ(box->Pivot(), Vec2(0.5F, 0.0F));
}

// The slide carries the box's place along: a box that stood aside when its slide began is drawn where it
// was made once it is put back, not moved aside at its full width past the screen's edge.
TEST_F(TalkClearanceTest, ABoxThatSlidesStandsAsMadeOnceItIsPutBack) {
    // Builds its own talk instead of calling Start, because the box needs the slide component.
    stage.Resize({1920, 1080});
    const Handle<Node> talk = stage.Build(Talk(SLIDES), stage.CanvasNode());
    eve = talk->Find("Picture");
    box = talk->Find("Box");
    Slide(true, {});
    const Placed in = Keep({});
    const std::vector<Rect> panel{{{0, 0}, {800, 1000}}};
    const Placed aside = Keep(panel);
    // Makes sure the panel really narrowed the box, since that is the state the slide has to carry
    // along.
    ASSERT_LT(aside.box.size.x, in.box.size.x);
    // The next line slides out and in again, and speaks of nothing from halfway through its slide in.
    Slide(false, panel);
    bool open = false;
    StartSlide(true, open);
    for (int frame = 0; frame < 3; ++frame) {
        stage.Step();
        // Checked in each of the first three frames: the slide moves the box, yet it may not touch
        // the panel on its way.
        EXPECT_FALSE(Overlap(Keep(panel).box, panel[0])) << frame;
    }
    // From here on nothing is spoken of, so the box has to widen again while it is still moving.
    EndSlide(open, {});
    stage.Step();
    EXPECT_EQ(Keep({}).box, in.box);
    // The bounds show where the box is drawn, and the anchored position shows that no sideways
    // shift is left for the next slide.
    EXPECT_EQ(box->AnchoredPosition(), Vec2(0, 0));
}

TEST_F(TalkClearanceTest, StandsClearOfWhatItSpeaksOfAndTheBoxCoversNoMoreOfEveThanAsMade) {
    // The space kept between the talk and the edges of the screen or of what it speaks of, in
    // pixels.
    const float gap = 18;
    // The fields after `expect` have defaults and are filled by position, so a case that needs a
    // `line` has to spell out those before it.
    const struct Case {
        const char* what;
        Vec2i screen;
        std::vector<Rect> spoken;
        std::function<void(const Placed& made, const Placed& placed)> expect;
        /// Whether the box finds room clear of it.
        bool roomForTheBox = true;
        /// What only Eve leaves free.
        std::vector<Rect> aside;
        // The text to be spoken. Its length decides how low the box may become or how tall it has
        // to grow.
        std::string line;
    } cases[]{
        {"a panel on the left: the box narrows beside it, Eve stands at the right",
         {1920, 1080},
         {{{0, 0}, {800, 1000}}},
         [](const Placed& made, const Placed& placed) {
             EXPECT_LT(placed.box.size.x, made.box.size.x);
             // 0.55 of the made width of 1680 is 924, which fits into the 1120 pixels right of the
             // panel. The box can therefore keep its height.
             EXPECT_GE(placed.box.size.x, made.box.size.x * 0.55F);
             EXPECT_EQ(placed.box.size.y, made.box.size.y);
             EXPECT_EQ(placed.eve.size, made.eve.size);
             EXPECT_TRUE(placed.eveShown);
         }},
        {"a panel as tall as the screen: a narrower, taller box, Eve behind it",
         {1920, 1080},
         {{{0, 0}, {1100, 1080}}},
         [](const Placed& made, const Placed& placed) {
             // The panel leaves 820 pixels, less than the 924 that a box of made height needs, so
             // the box becomes a column.
             EXPECT_LT(placed.box.size.x, made.box.size.x * 0.55F);
             EXPECT_GT(placed.box.size.y, made.box.size.y);
             // About as much room for the text as the box has as made.
             EXPECT_NEAR(placed.box.size.x * placed.box.size.y, made.box.size.x * made.box.size.y * 0.55F, 1);
             EXPECT_TRUE(placed.eveShown);
             EXPECT_GT(placed.eve.min.y, placed.box.min.y);
         }},
        {"the same with a line longer than that room holds: the box grows as tall as the line needs",
         {1920, 1080},
         {{{0, 0}, {1100, 1080}}},
         [](const Placed& made, const Placed& placed) {
             // Same panel as before, so the width is again below the limit and only the height can
             // answer the longer text.
             EXPECT_LT(placed.box.size.x, made.box.size.x * 0.55F);
             // Taller than the share of its area that a box grown taller keeps for a short line.
             const float kept = made.box.size.x * made.box.size.y * 0.55F / placed.box.size.x;
             // The short line's share of the area is 1680 x 330 x 0.55. At a width of 784 that
             // gives a height of about 389, and this text must push the box at least 80 beyond it.
             EXPECT_GT(placed.box.size.y, kept + 80) << placed.box.size.y;
             EXPECT_LE(placed.box.Max().y, 1080);
         },
         true,
         {},
         "Here you play against the defence teams of other coaches, who never see the match.\n\nPick "
         "an opponent whenever you are ready, and the weakest of them is a fine place to begin."},
        {"a panel as wide as the screen: the box rises, Eve on top of it at the left end, the box beside her",
         {1920, 1080},
         {{{0, 0}, {1920, 400}}},
         [gap](const Placed& made, const Placed& placed) {
             // The panel ends at 400, so the talk stands at 418.
             EXPECT_NEAR(placed.box.min.y, 400 + gap, 0.5);
             EXPECT_NEAR(placed.eve.min.y, 400 + gap, 0.5);
             EXPECT_NEAR(placed.eve.min.x, gap, 0.5);
             EXPECT_TRUE(placed.eveShown);
             EXPECT_GE(placed.box.min.x, placed.eve.Max().x);
             EXPECT_EQ(placed.box.size.y, made.box.size.y);
         }},
        {"the same with a control at the right end, where the box would stand beside her: she stands behind "
         "the risen box instead",
         {1920, 1080},
         {{{0, 0}, {1920, 400}}, {{1850, 450}, {60, 250}}},
         [gap](const Placed&, const Placed& placed) {
             // The control fills x 1850 to 1910 and y 450 to 700, in the way of a box beside Eve.
             // The height stays at 418 and only the arrangement changes.
             EXPECT_NEAR(placed.box.min.y, 400 + gap, 0.5);
             EXPECT_TRUE(placed.eveShown);
             EXPECT_GT(placed.eve.min.y, placed.box.min.y);
         }},
        {"a band across the middle: Eve small at the left under it, the box beside her",
         {1920, 1080},
         {{{30, 560}, {1860, 300}}},
         [](const Placed& made, const Placed& placed) {
             EXPECT_TRUE(placed.eveShown);
             // The band starts at 560, so Eve cannot stand below it at her made height of 920.
             EXPECT_LT(placed.eve.size.y, made.eve.size.y);
             EXPECT_GE(placed.box.min.x, placed.eve.Max().x);
         }},
        {"the ring on the left and its button at the bottom right: the box above the button, Eve behind it",
         {1280, 720},
         {{{40, 35}, {720, 585}}, {{893, 60}, {320, 80}}},
         [](const Placed&, const Placed& placed) {
             // The button's top is at 60 + 80 = 140 and the ring's right edge at 40 + 720 = 760.
             // The box must lie beyond both.
             EXPECT_GT(placed.box.min.y, 140);
             EXPECT_GT(placed.box.min.x, 760);
         }},
        {"a tall panel that reaches a little way down onto the box: the box sinks below it, as it is",
         {1920, 1080},
         {{{0, 320}, {1920, 560}}},
         [gap](const Placed& made, const Placed& placed) {
             // The made box reaches 330 and the panel comes down to 320. Sinking by 10 is enough,
             // and that is less than the gap, so the box keeps its size.
             EXPECT_NEAR(placed.box.Max().y, 320, 0.5);
             EXPECT_GT(placed.box.min.y, made.box.min.y - gap);
             EXPECT_EQ(placed.box.size, made.box.size);
         }},
        {"a panel that leaves too little room: Eve does not show",
         {1920, 1080},
         {{{0, 0}, {1920, 900}}},
         [](const Placed&, const Placed& placed) { EXPECT_FALSE(placed.eveShown); },
         false},
        {"the cards on the left and a panel on the right, with no room beside, above or below them for the "
         "box as made: a shorter box above the cards, as wide as the room there, and no Eve",
         {1920, 1080},
         {{{170, 184}, {950, 616}}, {{1302, 192}, {576, 756}}},
         [gap](const Placed& made, const Placed& placed) {
             EXPECT_FALSE(placed.eveShown);
             EXPECT_LT(placed.box.size.y, made.box.size.y);
             // The cards end at 800 and the box starts right there, without the gap. Up to 1062
             // that leaves 262, less than the made height of 330.
             EXPECT_NEAR(placed.box.min.y, 800, 0.5);
             EXPECT_LE(placed.box.Max().y, 1080 - gap + 0.5F);
             // The panel on the right starts at 1302, and a gap at either end leaves a width of
             // 1266.
             EXPECT_NEAR(placed.box.size.x, 1302 - gap * 2, 0.5);
         },
         true,
         {},
         "The formation says where everyone stands, and the tactics say how they play."},
        {"the same line in a room too short for it: the box keeps its height, beside the cards",
         {1920, 1080},
         {{{170, 184}, {950, 750}}, {{1302, 192}, {576, 756}}},
         [](const Placed& made, const Placed& placed) {
             // The cards now reach 934, which leaves 146 above them. That is too low for the line,
             // so overlap is accepted here and the box may not shrink.
             EXPECT_FALSE(placed.eveShown);
             EXPECT_GE(placed.box.size.y, made.box.size.y);
         },
         false,
         {},
         "The formation says where everyone stands, and the tactics say how they play."},
        {"a dialog in the middle, with room beside it only for a column: a shorter box as wide as made "
         "below it",
         {1920, 1080},
         {{{560, 300}, {800, 480}}},
         [](const Placed& made, const Placed& placed) {
             // The dialog leaves 560 on either side but the full width below it. There the height
             // is 300, so the made 330 has to give way.
             EXPECT_EQ(placed.box.size.x, made.box.size.x);
             EXPECT_LT(placed.box.size.y, made.box.size.y);
             EXPECT_LE(placed.box.Max().y, 300);
         },
         true,
         {},
         "Well played, coach! The cats can't stop purring about their win."},
        {"a track above a list that Eve leaves free: the box stays over the list, and Eve does not show",
         {1920, 1080},
         {{{0, 700}, {1920, 300}}},
         [](const Placed& made, const Placed& placed) {
             // The list up to 680 is set aside for Eve alone. The box may stay over it, as its top
             // at 330 is far below the track at 700.
             EXPECT_FALSE(placed.eveShown);
             EXPECT_EQ(placed.box, made.box);
         },
         true,
         {{{0, 0}, {1920, 680}}}},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.what);
        Start(one.screen);
        const Placed placed = Keep(one.spoken, one.aside, one.line);
        one.expect(made, placed);
        for (const Rect& aside : one.aside) {
            EXPECT_FALSE(placed.eveShown && Overlap(placed.eve, aside)) << "Eve over what she leaves free";
        }
        for (const Rect& spoken : one.spoken) {
            if (placed.eveShown) {
                EXPECT_FALSE(Overlap(placed.eve, spoken)) << "Eve";
            }
            if (one.roomForTheBox) {
                EXPECT_FALSE(Overlap(placed.box, spoken)) << "the box";
            }
        }
        if (placed.eveShown) {
            // The hundredth allows for rounding in the measured bounds.
            EXPECT_LE(Covered(placed.box, placed.eve), Covered(made.box, made.eve) + 0.01F);
        }
        // Once a frame, it stands where it stood.
        const Placed again = Keep(one.spoken, one.aside, one.line);
        // The second call starts from a talk that is already moved. Exact equality shows that the
        // result does not drift from frame to frame.
        EXPECT_EQ(again.box, placed.box);
        EXPECT_EQ(again.eve, placed.eve);
        // Start builds a new talk for the next case, so the old one must go or two would stand on
        // the canvas.
        stage.CanvasNode()->DestroyChildren();
    }
}

}  // namespace
}  // namespace qf
