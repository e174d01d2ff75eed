/*
 * Drives the story map screen in a staged lobby and checks which stage is selected, what is drawn
 * for it and which controls can be used. A test puts the player's progress into the game state,
 * enters the lobby and then looks nodes up by name or path, so the progress must be set before the
 * entry. Later changes arrive as the server's would: the test alters the state or invokes a
 * receiver event itself, then settles the stage before it looks again. Outgoing messages are read
 * from a request recorder, and named pictures are taken along the way.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/assets/assets.h"
#include "engine/base/screen.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/clip.h"
#include "engine/canvas/image.h"
#include "engine/canvas/toggle.h"
#include "tests/lobby/flows/lobby_stage.h"
#include "tests/support/request_recorder.h"
#include "ui/kit/selection/page_selecter.h"
#include "ui/kit/widgets/line_render.h"

namespace qf {
namespace {

using enum SceneLobby::OpenedUI;

// Holds one English-by-default lobby per test. Tests that need another language or an early look
// at other screens build their own LobbyStage instead.
class StoryTest : public testing::Test {
protected:
    // The argument is the zero-based index of the next stage to play, which is also the number of
    // stages already won. On map1, 0 selects 1-1 and 4 selects 1-5, while 10 means that all ten
    // are won and the last one stays selected.
    void EnterAt(int nextStage) {
        stage.game.gameState.SetSinglePlayerData("map1", nextStage);
        stage.Enter(SINGLE_PLAYER);
    }

    // Waits for the control first, so a false result means that it is there but cannot be pressed.
    // A control that is absent altogether is not reported as closed.
    bool IsOpen(std::string_view control) {
        return stage.WaitFor(control)->GetComponent<Selectable>()->Interactable();
    }

    LobbyStage stage;
};

TEST_F(StoryTest, ANewPlayerHasOnlyTheFirstStage) {
    EnterAt(0);
    EXPECT_EQ(stage.TextOf("StageName"), "1-1 Back Garden");
    EXPECT_FALSE(IsOpen("Previous"));
    // The button to the next stage stays shut because 1-2 is not reached yet, just as its node on
    // the map is.
    EXPECT_FALSE(IsOpen("Following"));
    EXPECT_FALSE(IsOpen("StageNode(Clone)map_1_2"));
    EXPECT_TRUE(stage.Find("StageNode(Clone)map_1_1/Next"));
    EXPECT_FALSE(stage.Find("Details/Clear"));
    stage.Picture("first-stage");
}

TEST_F(StoryTest, AClearedStageShowsItsRepeatRewards) {
    // One win: 1-1 is cleared and 1-2 is the selected next stage, so a single mark is on the map.
    EnterAt(1);
    EXPECT_EQ(stage.FindAll("Cleared").size(), 1);

    stage.Click("StageNode(Clone)map_1_1");
    stage.Settle();
    const auto& repeat = stage.game.database.GetStageFromMap("map1", 0).RepeatReward.DisplayRewards;
    EXPECT_EQ(stage.Find("Rewards")->ChildCount(), std::ssize(repeat));
    EXPECT_TRUE(stage.Find("Details/Clear"));
    // The mark is left out on the node of the selected stage. With 1-1 selected, the one cleared
    // stage shows its state in the details panel instead, and the map has no mark left.
    EXPECT_TRUE(stage.FindAll("Cleared").empty());

    stage.Click("Following");
    EXPECT_EQ(stage.TextOf("StageName"), "1-2 Fishmonger's Lane");
    EXPECT_FALSE(stage.Find("Details/Clear"));
    // Moving on to 1-2 reaches the frontier, so there is nothing further to step to.
    EXPECT_FALSE(IsOpen("Following"));
}

TEST_F(StoryTest, AFinishedWorldOpensOnItsLastStage) {
    // Index 10 is one past the last stage, whose index is 9, so the selection has to be held at
    // the end of the list.
    EnterAt(10);
    EXPECT_EQ(stage.TextOf("StageName"), "1-10 Landing Site");
    EXPECT_FALSE(stage.Find("stage/Next"));
    // All ten stages are won, but the selected one carries no mark, which leaves nine.
    EXPECT_EQ(stage.FindAll("Cleared").size(), 9);
    EXPECT_FALSE(IsOpen("Following"));
    stage.Picture("finished");
}

TEST_F(StoryTest, ThePathRunsThroughEveryStageAndTheReachedLineUpToTheNextOne) {
    const Database::WorldEntry& world = stage.game.database.GetWorld("map1");
    // Each pair holds the next stage and the expected points of the reached line. The line
    // includes the next stage itself, so 0 gives 1 and 4 gives 5, but 10 stays at 10 because the
    // world has no eleventh stage.
    for (const auto& [nextStage, reached] : {std::pair{0, 1}, {4, 5}, {10, 10}}) {
        EnterAt(nextStage);
        stage.Settle();
        const auto& path = stage.Find("map/path")->GetComponent<LineRender>()->points;
        const auto& complete = stage.Find("map/complete")->GetComponent<LineRender>()->points;
        // An assertion rather than an expectation, since the loop below indexes the path and the
        // stage data together and needs equal lengths.
        ASSERT_EQ(std::ssize(path), std::ssize(world.StageData));
        EXPECT_EQ(std::ssize(complete), reached) << nextStage;
        for (int index = 0; index < std::ssize(path); ++index) {
            // Stage data counts from a corner of the world, nodes and lines from its centre, so
            // half the size is taken off. In a world of 1000 by 600, a stage at 300, 200 would
            // come to -200, -100.
            const Vec2 fromCenter =
                Vec2{world.StageData[index].Positions.x, world.StageData[index].Positions.y} -
                Vec2{world.Width, world.Height} * 0.5F;
            EXPECT_EQ(path[index], fromCenter);
            const Handle<Node> node = stage.Find("StageNode(Clone)" + ("map_" + world.StageData[index].Id));
            // The local position can be compared with the line's points because the node hangs
            // directly under the stage layer.
            EXPECT_EQ(node->Parent()->name, "stage");
            EXPECT_EQ(Vec2(node->LocalPosition()), fromCenter);
        }
        // The reached line has to be the beginning of the whole path, point for point, not just
        // have the right length.
        EXPECT_EQ(std::vector(path.begin(), path.begin() + reached), complete);
    }
}

TEST_F(StoryTest, TheSelectedStageStandsAQuarterInAndHalfWayUp) {
    EnterAt(4);
    const Vec2 pixel = stage.Find("StageNode(Clone)map_1_5")->Position();
    // A quarter of a screen 1280 pixels wide.
    EXPECT_NEAR(pixel.x, 320, 1);
    // The map's view runs from the stage panel, 192 of the 720 pixels up, to the header, the top 128 of the
    // 1080 design units.
    constexpr float header = 128 * 720 / 1080.0F;
    // The header comes to 85.3 pixels, so the view is 720 - 85.3 - 192 = 442.7 high and its middle
    // lies at 192 + 221.3 = 413.3. Positions grow upwards here, which is why the panel's height is
    // added.
    EXPECT_NEAR(pixel.y, 192 + ((720 - header - 192) / 2), 1);
}

TEST_F(StoryTest, EveryRewardOfAStageFitsInsideTheRewardWell) {
    // 3-10 gives five rewards on its first win, the most of any stage.
    stage.game.gameState.SetSinglePlayerData("map3", 9);
    // EnterAt is of no use here because it fixes the world to map1.
    stage.Enter(SINGLE_PLAYER);
    stage.Picture("five-rewards");
    const Rect well = stage.Find("RewardWell")->WorldRect();
    const std::vector<Handle<Node>> slots = stage.Find("Rewards")->Children();
    // Without the count, a missing slot would go unnoticed, as the loop checks just the slots it
    // finds.
    ASSERT_EQ(slots.size(), 5);
    for (const Handle<Node>& slot : slots) {
        const Rect drawn = slot->WorldRect();
        // A rectangle that equals its own intersection with the well lies wholly inside it.
        EXPECT_EQ(well.Intersect(drawn), drawn) << slot->name;
    }
}

/// The pictures of won stars: the clear mark on a stage's node, and the stars of a rank.
bool IsAStarPicture(const Sprite* sprite) {
    // An image may have no sprite, and then it shows no star.
    if (sprite == nullptr) {
        return false;
    }
    const std::array stars{"ui/icons/star",  "ui/slot/star_0", "ui/slot/star_1",
                           "ui/slot/star_2", "ui/slot/star_3", "ui/slot/star_4"};
    // Sprites are compared by address, so the check relies on the asset store giving the same
    // object for a key as the one the image holds.
    return std::ranges::any_of(
        stars, [sprite](const char* key) { return Assets::Get<Sprite>(key).get() == sprite; });
}

// Climbs from the parent to the root, so the reward well itself does not count as inside.
bool InRewards(const Node& node) {
    for (Handle<Node> above = node.Parent(); above; above = above->Parent()) {
        if (above->name == "RewardWell") {
            return true;
        }
    }
    return false;
}

TEST_F(StoryTest, TheDifficultyIsAFlameGaugeThatReadsAsNoWonStar) {
    // 1-5 is of difficulty 3; 2-5 of difficulty 8, three flames of the second tier.
    EnterAt(4);
    // The first round looks at the world that was entered. The second switches to map2 by an
    // event, which also shows that the gauge is redrawn for a new world.
    for (const auto& [world, tier] : {std::pair{"map1", 1}, {"map2", 2}}) {
        if (tier > 1) {
            stage.game.receiver.OnUpdateMap.Invoke(world, 4);
            stage.Settle();
        }
        const std::vector<Handle<PageSelecter>> flames =
            stage.Find("DifficultyMeter/Difficulty")->GetComponentsInChildren<PageSelecter>();
        ASSERT_EQ(std::ssize(flames), 3) << world;
        for (const Handle<PageSelecter>& flame : flames) {
            // The page picks the flame's tier while the number of flames carries the rest:
            // difficulty 8 is five of the first tier passed plus three of the second.
            EXPECT_EQ(flame->GetSelectPage(), tier) << world;
        }
        // The five sockets stay whatever the difficulty, so three flames still read as three out
        // of five.
        EXPECT_EQ(stage.Find("DifficultyMeter/Sockets")->ChildCount(), 5);
        // The rewards show the ranks of what they give; the rest of the panel is the stage's own.
        for (const Handle<Image>& image : stage.Find("Details")->GetComponentsInChildren<Image>()) {
            if (!InRewards(image->GetNode())) {
                EXPECT_FALSE(IsAStarPicture(image->sprite.get())) << image->GetNode().name;
            }
        }
    }
}

TEST_F(StoryTest, AMapUpdateShowsTheNewStageEvenAtTheSameIndex) {
    EnterAt(4);
    for (const auto& [world, name] : {std::pair{"map2", "2-5 Lighthouse"}, {"map3", "3-5 Radar Station"}}) {
        // The index stays at 4 while the world changes, so a screen that compared indices alone
        // would keep the old stage.
        stage.game.receiver.OnUpdateMap.Invoke(world, 4);
        stage.Settle();
        EXPECT_EQ(stage.TextOf("StageName"), name);
        // Stages 0 to 3 are won and the selected one at index 4 is not, so four marks show in each
        // world.
        EXPECT_EQ(stage.FindAll("Cleared").size(), 4);
        stage.Picture(world);
    }
}

TEST_F(StoryTest, TravellingWaitsForTheServerAndThenShowsTheWorld) {
    GameState& state = stage.game.gameState;
    // Two worlds are unlocked before the screen opens, which leaves the third entry of the list
    // locked.
    state.SetUnlockedMap({"map1", "map2"});
    EnterAt(10);
    stage.Click("Worlds");
    stage.Settle();
    EXPECT_TRUE(IsOpen("World#1"));
    EXPECT_FALSE(IsOpen("World#2"));
    EXPECT_EQ(stage.FindAll("Lock").size(), 1);
    stage.Picture("worlds");

    constexpr uint32_t CHANGE_MAP = 5000;
    // Made after the scene is open, so that the first request taken below is the one for the
    // journey.
    test::RequestRecorder requests;
    stage.Click("World#1");
    // The request is the message number, the length of the name and then its letters. Taking the
    // first with at() makes the test fail by an exception if nothing was sent.
    EXPECT_EQ(requests.Take().at(0), (test::RequestRecorder::Request{CHANGE_MAP, 4, 'm', 'a', 'p', '2'}));
    // Until the answer comes, both unlocked worlds are shut, so a second press cannot ask for
    // another journey.
    EXPECT_FALSE(IsOpen("World#0"));
    EXPECT_FALSE(IsOpen("World#1"));

    // The test now plays the server. The state is changed before the event is raised, so a
    // listener that reads the state finds the new world.
    state.SetSinglePlayerData("map2", 0);
    state.InvokeOnWorldMapChange("map2", 0);
    stage.Settle();
    EXPECT_EQ(stage.TextOf("StageName"), "2-1 Sunny Beach");

    stage.Click("HeaderBackBtn");
    stage.WaitFor("MainMenu");
}

TEST_F(StoryTest, AStartWithTooFewTicketsSendsNothingAndCanBeTriedAgain) {
    test::RequestRecorder requests;
    stage.game.userData.SetCurrency(CurrencyType::Ticket_Single, 0);
    EnterAt(0);
    stage.Click("KickOff");
    stage.WaitFor("SetupTeam");
    stage.Settle();
    // Drops what was sent on the way to the team screen, so that the last check concerns the start
    // alone.
    requests.Take();

    EXPECT_TRUE(stage.StartIsGivenBackAfterTheShortfall());
    EXPECT_TRUE(requests.Take().empty());
}

TEST(StoryLook, InJapanese) {
    LobbyStage stage(Language::ja);
    stage.game.gameState.SetSinglePlayerData("map3", 3);
    stage.Enter(SINGLE_PLAYER);
    EXPECT_TRUE(stage.CanTouch("KickOff"));
    stage.Picture("stages");
}

/// Fails for each of the header's boxes that lies on a picture of the map, as far as its clip lets it show.
void ExpectTheHeaderClearOfTheMap(LobbyStage& stage) {
    const Handle<Node> area = stage.Find("MapArea");
    // An assertion in a helper ends the helper and not the calling test, but it keeps the code
    // below from using an empty handle.
    ASSERT_TRUE(area);
    for (const std::string_view part :
         {"HeaderBackBtn", "HeaderTitle", "TicketSingleBox", "TicketSweepBox"}) {
        const Rect box = ScreenBounds(*stage.Find(part));
        for (const Handle<Graphic>& picture : area->GetComponentsInChildren<Graphic>()) {
            Rect shown = ScreenBounds(picture->GetNode());
            // Clips can be nested, so the picture's box is cut by each one up the tree. The search
            // goes on from the clip's parent, since starting at the clip's own node could find the
            // same clip again without end.
            for (Handle<Clip> clip = picture->GetComponentInParent<Clip>(); clip;
                 clip = clip->GetNode().Parent() ? clip->GetNode().Parent()->GetComponentInParent<Clip>()
                                                 : nullptr) {
                shown = shown.Intersect(ScreenBounds(clip->GetNode()));
            }
            const Rect covered = shown.Intersect(box);
            // Boxes that merely touch are fine: a picture ending at x = 100 beside a box starting
            // there overlaps by a width of 0.
            EXPECT_TRUE(covered.size.x <= 0 || covered.size.y <= 0)
                << part << " lies on " << picture->GetNode().name << " at " << Screen::Current().size.x;
        }
    }
}

TEST(StoryLook, InThaiAndOnOtherScreens) {
    LobbyStage stage(Language::th);
    stage.game.gameState.SetSinglePlayerData("map1", 9);
    stage.Enter(SINGLE_PLAYER);
    stage.Settle();
    stage.Picture("stages");
    ExpectTheHeaderClearOfTheMap(stage);
    // Covers 4:3, 16:9 and a wider screen. The picture's name holds just the width, so no two
    // sizes here may share one.
    for (const Vec2i& size : {Vec2i{1024, 768}, Vec2i{1680, 720}, Vec2i{1920, 1080}, Vec2i{800, 600}}) {
        stage.Resize(size);
        // Gives the layout two frames at the new size before anything is measured.
        stage.Step(2);
        EXPECT_TRUE(stage.CanTouch("KickOff"));
        stage.Picture(fmt::format("stages-{}", size.x));
        ExpectTheHeaderClearOfTheMap(stage);
    }
}

}  // namespace
}  // namespace qf
