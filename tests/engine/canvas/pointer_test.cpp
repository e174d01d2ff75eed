/*
 * Sends presses, moves, wheel turns and keys at a button inside a scrolling list and checks who
 * hears them. Input passes through the hit test, which picks the topmost node that catches
 * touches, and then reaches the handlers on the control it belongs to. The recorders sit on the
 * same node as the button, so the tests can compare what the button counts with what other
 * handlers hear. Several tests change or destroy that scene from inside a click, which the
 * dispatch has to survive.
 */
#include <fmt/format.h>

#include <array>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/hit_test.h"
#include "engine/canvas/image.h"
#include "engine/canvas/input_dispatcher.h"
#include "engine/canvas/scroll_view.h"
#include "engine/input/input_feed.h"
#include "tests/engine/canvas/canvas_fixture.h"

namespace qf {
namespace {

using testing::ElementsAre;

// Notes the order of presses, releases and clicks on its node. It does not take part in
// OtherButtonsHandler, so the left button alone reaches it.
class Recorder : public Component,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler {
public:
    void OnPointerDown(const PointerEvent&) override { heard.emplace_back("down"); }
    void OnPointerUp(const PointerEvent&) override { heard.emplace_back("up"); }
    void OnPointerClick(const PointerEvent&) override { heard.emplace_back("click"); }

    std::vector<std::string> heard;
};

/// Hears every mouse button, and the submit key.
class AllButtons : public Component,
                   public PointerDownHandler,
                   public PointerClickHandler,
                   public OtherButtonsHandler,
                   public SubmitHandler {
public:
    void OnPointerDown(const PointerEvent& event) override { heard.push_back(Name("down", event)); }
    void OnPointerClick(const PointerEvent& event) override { heard.push_back(Name("click", event)); }
    void OnSubmit() override { heard.emplace_back("submit"); }

    std::vector<std::string> heard;

private:
    // The names are indexed by the value of PointerButton and must keep its order; at() throws for
    // a button beyond the three.
    static std::string Name(const char* what, const PointerEvent& event) {
        static constexpr std::array<const char*, 3> BUTTONS{"left", "right", "middle"};
        return fmt::format("{} {}", what, BUTTONS.at(static_cast<size_t>(event.button)));
    }
};

// Holds a list of 400 by 300 in the middle of the screen whose rows are 1300 high, which leaves
// 1000 to scroll. Ok lies at the top and Last at the bottom, outside the view at first. Face is
// the child that sinks when Ok is pressed, and its image is what the pointer hits.
class PointerTest : public CanvasFixture {
protected:
    void SetUp() override {
        Show(R"(
size: [400, 300]
children:
  - name: List
    anchor: stretch
    Clip: {}
    ScrollView: {content: Rows}
    children:
      - name: Rows
        anchor: stretch-top
        size: [0, 1300]
        children:
          - {name: Ok, anchor: top, size: [200, 100], Button: {sink: Face}, children: [{name: Face, anchor: stretch, Image: {}}]}
          - {name: Last, anchor: bottom, size: [200, 100], Image: {}}
)");
        button = The<Button>("Ok");
        button->OnClick().Add(owner, [this] { ++clicks; });
        view = The<ScrollView>("List");
    }

    // Gives an empty name when nothing is hit, so that a miss can be compared like a hit.
    std::string HitName(Vec2 pixel) {
        const Handle<Node> hit = HitTest(pixel);
        return hit ? hit->name : "";
    }

    Handle<Button> button;
    Handle<ScrollView> view;
    // Counts through the listener that SetUp adds to the button's first click event; a test that
    // swaps the event takes this listener away with it.
    int clicks = 0;
};

TEST_F(PointerTest, AClickReachesEveryHandlerEvenWhenTheFirstClosesTheWindow) {
    const Handle<Recorder> recorder = Named("Ok")->AddComponent<Recorder>();
    const Handle<InputDispatcher> dispatcher = Node::Create("Input")->AddComponent<InputDispatcher>();
    // The callback restarts the dispatcher and hides the list while the click is still being
    // handed out. The recorder was added after the button and must still hear that click.
    button->OnClick().Add(owner, [&] {
        dispatcher->SetEnabled(false);
        dispatcher->SetEnabled(true);
        Named("List")->SetActive(false);
    });
    stage.ClickAt(CenterOf("Ok"));
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(recorder->heard, ElementsAre("down", "up", "click"));
}

TEST_F(PointerTest, AButtonMayDestroyItselfAndSwapItsEventInsideItsClick) {
    // The swap returns the event that holds the counting listener, and own keeps it alive.
    std::shared_ptr<Event<>> own = button->SwapOnClick(std::make_shared<Event<>>());
    button->OnClick().Add(owner, [&] {
        EXPECT_EQ(clicks, 0);
        // Putting the old event back takes the running one away from the button, and the next line
        // destroys the button too. The second listener must still run after that, and it is the
        // one that raises clicks from 0 to 1.
        button->SwapOnClick(own);
        Named("List")->DestroyNow();
    });
    button->OnClick().Add(owner, [&] { own->Invoke(); });
    stage.ClickAt(CenterOf("Ok"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, EachLockKeepsTheClickAway) {
    const Handle<CanvasGroup> group = Named("List")->AddComponent<CanvasGroup>();
    const Handle<InputDispatcher> dispatcher = Node::Create("Input")->AddComponent<InputDispatcher>();
    const std::function<void(bool)> locks[] = {
        [&](bool open) { button->SetEnabled(open); },
        [&](bool open) { button->SetInteractable(open); },
        [&](bool open) { The<Image>("Face")->catchesTouches = open; },
        [&](bool open) { group->interactable = open; },
        [&](bool open) { group->catchesTouches = open; },
        [&](bool open) { dispatcher->SetEnabled(open); },
    };
    // Each lock is tried closed and then open. The open round proves that this lock alone stopped
    // the click, and it also restores the scene for the next one.
    for (const auto& lock : locks) {
        for (const bool open : {false, true}) {
            clicks = 0;
            lock(open);
            stage.ClickAt(CenterOf("Ok"));
            EXPECT_EQ(clicks, open ? 1 : 0) << "lock " << &lock - locks;
        }
    }
}

TEST_F(PointerTest, TapsThatAllArriveBetweenTwoFramesEachClickOnce) {
    const Vec2 at = CenterOf("Ok");
    for (const int taps : {1, 2, 3}) {
        clicks = 0;
        for (int tap = 0; tap < taps; ++tap) {
            InputFeed::PointerDown(Touch::MOUSE, at);
            InputFeed::PointerUp(Touch::MOUSE, at);
        }
        // The whole burst is queued before the first frame. The steps leave a frame for each press
        // and each release and two to spare: three taps get eight frames.
        stage.Step(2 * taps + 2);
        EXPECT_EQ(clicks, taps) << taps << " taps";
    }
}

TEST_F(PointerTest, APressSinksAndAReleaseElsewhereIsNoClick) {
    const Vec2 rest = CenterOf("Face");
    InputFeed::PointerDown(Touch::MOUSE, rest);
    stage.Step();
    EXPECT_EQ(CenterOf("Face"), rest - Vec2(0, 6));

    // 500 pixels to the right is outside both the button, which is 200 wide, and the list, which
    // is 400 wide.
    InputFeed::PointerUp(Touch::MOUSE, rest + Vec2(500, 0));
    stage.Step();
    EXPECT_EQ(CenterOf("Face"), rest);
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, ADragOnAButtonScrollsItsListAndCoastsOn) {
    const Handle<Recorder> recorder = Named("Ok")->AddComponent<Recorder>();
    const Vec2 start = CenterOf("Ok");
    InputFeed::PointerDown(Touch::MOUSE, start);
    for (const float rise : {0.0F, 20.0F, 40.0F}) {
        InputFeed::PointerMove(Touch::MOUSE, start + Vec2(0, rise));
        stage.Step();
    }
    // The recorder hears the up while the finger is still down: the drag has taken the press over
    // from the button. The list has followed the full 40 pixels, with nothing lost to the start of
    // the drag.
    EXPECT_THAT(recorder->heard, ElementsAre("down", "up"));
    EXPECT_EQ(CenterOf("Ok"), start + Vec2(0, 40));

    InputFeed::PointerUp(Touch::MOUSE, start + Vec2(0, 40));
    stage.StepSeconds(2);
    // The list keeps its speed after the release and passes 100. That release brings neither a
    // second up nor a click.
    EXPECT_GT(CenterOf("Ok").y, start.y + 100);
    EXPECT_THAT(recorder->heard, ElementsAre("down", "up"));
}

TEST_F(PointerTest, AListSpringsBackAndFollowsTheWheelAndCode) {
    const Vec2 top = CenterOf("Ok");
    // Pulling down at the top drags the list past its end, and it must be back within a second.
    stage.DragBetween(top, top - Vec2(0, 200));
    stage.StepSeconds(1);
    EXPECT_EQ(CenterOf("Ok"), top);

    InputFeed::Wheel({0, -1});
    stage.Step();
    // The position is 1 at the top and 0 at the bottom, so one notch has moved 0.14 of the 1000 to
    // scroll, or 140 units.
    EXPECT_NEAR(view->NormalizedPosition().y, 0.86, 0.001);

    view->SetVerticalPosition(0);
    EXPECT_EQ(PlaceOf("Last")[1], PlaceOf("List")[1]);
    // Code moves the list at once, without a step. Ok touches the top of the rows, so revealing it
    // brings back the starting position.
    view->Reveal(*Named("Ok"));
    EXPECT_EQ(CenterOf("Ok"), top);
}

TEST_F(PointerTest, TheMouseOtherButtonsReachOnlyHandlersThatAskForThemAndNeverDrag) {
    const Handle<AllButtons> all = Named("Ok")->AddComponent<AllButtons>();
    const Vec2 rest = CenterOf("Face");
    for (const PointerButton button : {PointerButton::Right, PointerButton::Middle, PointerButton::Left}) {
        stage.HoldAt(rest, 0, button);
    }
    EXPECT_THAT(all->heard, ElementsAre("down right", "click right", "down middle", "click middle",
                                        "down left", "click left"));
    // All three buttons clicked the node, but Button counts the left one alone.
    EXPECT_EQ(clicks, 1);

    // A right press neither sinks the button nor drags its list.
    InputFeed::PointerDown(Touch::MOUSE_RIGHT, rest);
    stage.Step();
    InputFeed::PointerMove(Touch::MOUSE_RIGHT, rest + Vec2(0, 40));
    stage.Step();
    EXPECT_EQ(CenterOf("Face"), rest);
    InputFeed::PointerUp(Touch::MOUSE_RIGHT, rest + Vec2(0, 40));
    stage.StepSeconds(1);
    EXPECT_EQ(CenterOf("Face"), rest);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, TheSubmitKeyGoesToTheSelectedControlWhileItCanBeUsed) {
    const Handle<AllButtons> all = Named("Ok")->AddComponent<AllButtons>();
    stage.Press(Key::Return);
    EXPECT_TRUE(all->heard.empty());

    // A right click selects nothing; a left one selects the control.
    stage.HoldAt(CenterOf("Ok"), 0, PointerButton::Right);
    stage.Press(Key::Return);
    EXPECT_THAT(all->heard, testing::Not(testing::Contains("submit")));
    stage.ClickAt(CenterOf("Ok"));
    // The left click has itself been recorded, so the list is emptied first. Escape must neither
    // submit nor take the selection away.
    all->heard.clear();
    stage.Press(Key::Escape);
    stage.Press(Key::Return);
    EXPECT_THAT(all->heard, ElementsAre("submit"));

    // The recorder is not disabled itself; the locked button on its node is enough to keep the key
    // from it, so the list still holds the single earlier submit.
    button->SetInteractable(false);
    stage.Press(Key::Return);
    EXPECT_THAT(all->heard, ElementsAre("submit"));
}

TEST_F(PointerTest, HitsFollowClippingAndSorting) {
    // With rows 500 high the centre of Last lies 450 below the top of a 300 high view, so it is
    // clipped away and nothing else is there to hit.
    view->Content()->SetSizeDelta({0, 500});
    EXPECT_EQ(HitName(CenterOf("Last")), "");

    Show("{anchor: stretch, children: [{name: Block, anchor: stretch, Graphic: {}}]}");
    EXPECT_EQ(HitName(CenterOf("Ok")), "Block");

    // A nested canvas changes nothing until it overrides the sorting. Then its layer outweighs its
    // order: it comes out above Block despite the order of -1.
    const Handle<Canvas> lift = Named("Ok")->AddComponent<Canvas>();
    EXPECT_EQ(HitName(CenterOf("Ok")), "Block");
    lift->overrideSorting = true;
    lift->sortingOrder = -1;
    lift->sortingLayer = "TutorialFocus";
    EXPECT_EQ(HitName(CenterOf("Ok")), "Face");
    lift->RemoveComponentNow();
    EXPECT_EQ(HitName(CenterOf("Ok")), "Block");
}

TEST_F(PointerTest, TouchesPassThroughTheClearPartsOfASprite) {
    const Handle<Image> face = The<Image>("Face");
    // Two pixels, the left clear and the right opaque, are stretched over the 200 wide face. A
    // point 50 left of the centre therefore falls through to the list behind.
    face->sprite = Sprite::Of(std::make_shared<Texture>(Vec2i(2, 1), std::vector<Color32>{{}, {.a = 255}}));
    face->alphaHitThreshold = 0.1F;
    EXPECT_EQ(HitName(CenterOf("Face") - Vec2(50, 0)), "List");
    EXPECT_EQ(HitName(CenterOf("Face") + Vec2(50, 0)), "Face");
}

}  // namespace
}  // namespace qf
