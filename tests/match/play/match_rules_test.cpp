// The parts of the match that need no pitch.

#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/camera_rig/dolly.h"
#include "engine/canvas/canvas.h"
#include "engine/render/band_renderer.h"
#include "match/cameras/auto_camera_controller.h"
#include "match/cameras/camera_setup.h"
#include "match/cameras/dolly_followers.h"
#include "match/demo/demo_simulation_const.h"
#include "match/pitch/ball_controller.h"
#include "match/pitch/soccer_field.h"
#include "match/play/item_handler.h"
#include "match/play/render_data_builder.h"
#include "match/play/scoreline_controller.h"
#include "match/report/match_report.h"
#include "match/widgets/item_simulation_slot.h"
#include "match/widgets/start_game_intro.h"
#include "tests/support/game_stage/game_stage.h"
#include "tests/support/stage.h"

namespace qf {
namespace {

using namespace MatchReportUtils;

// The expected text is taken after UpdateTackle, so it pins two things at once: the demo figures
// and how a tackle is counted. Changing either one alters this string.
TEST(MatchReport, TravelsAsTextAndGoesOnCounting) {
    MatchReport report(DemoSimulationConst::GetDemoMatchReport());
    report.UpdateTackle(1, true);
    EXPECT_EQ(SerializeMatchReport(report.GetTeamReport()),
              "[[2000, 5, 3, 15, 10, 3, 2, 2], [2000, 3, 2, 12, 8, 6, 4, 2]]\n");

    // Any layout of the two rows reads, and a row may run on past the eight counters.
    TeamReports read;
    ASSERT_TRUE(
        TryLoadTeamReportRaw("- [1, 2, 3, 4, 5, 6, 7, 8, 9]\n-\n  - 8\n  - 7\n  - 6\n  - 5\n"
                             "  - 4\n  - 3\n  - 2\n  - 1\n",
                             read));
    // The ninth value of the first row is dropped, and both rows come out in the one bracketed
    // layout with a closing newline, although the second was read as an indented list.
    EXPECT_EQ(SerializeMatchReport(read), "[[1, 2, 3, 4, 5, 6, 7, 8], [8, 7, 6, 5, 4, 3, 2, 1]]\n");
}

TEST(DemoMatchData, EachCallGivesAPlayerStateOfItsOwnWithTheDemoBelongings) {
    GameStage stage;
    const wire::UserBadge badge{.background = 3};
    const DemoUserParam player{.UserId = 1001, .DisplayName = "Pat", .UserBadge = badge};
    const std::shared_ptr<UserData> first = DemoSimulationConst::GetDemoUserData(stage.game.database, player);
    const std::shared_ptr<UserData> second =
        DemoSimulationConst::GetDemoUserData(stage.game.database, player);
    // The first player is changed before the second is looked at. If the two calls shared any of
    // this data, the second would report speed 4 or an empty item list below.
    first->SetGameSpeed(4);
    first->RemoveItemSlot(0);

    // Both pointers are still held here, so different addresses really mean two live objects and
    // not one address used again.
    ASSERT_NE(first, second);
    EXPECT_EQ(second->GetGameSpeed(), 1);
    EXPECT_EQ(second->GetUserId(), 1001);
    EXPECT_EQ(second->GetDisplayName(), "Pat");
    EXPECT_EQ(second->GetBadge(), badge);
    // The size is asserted, not merely expected, because the lines after it index element 0 and
    // would read past the end of an empty list.
    ASSERT_EQ(second->GetItemData().size(), 1);
    EXPECT_EQ(second->GetItemData()[0].Item.Id, 3001);
    EXPECT_EQ(second->GetItemData()[0].Slot, 0);
    EXPECT_EQ(second->GetItemData()[0].Quantity, 1);
    ASSERT_EQ(second->GetUniqueData().size(), 1);
    EXPECT_EQ(second->GetUniqueData()[0].Unique.Id, 3202);
    EXPECT_NE(second->GetUniqueData()[0].Unique.Type, UniqueType::MAX);
    EXPECT_EQ(second->GetUniqueData()[0].Slot, 0);
    ASSERT_EQ(second->GetCatData().size(), 8);
    // Slots count from 0 and cat ids from 1, so slot 0 holds id 1 and slot 7 holds id 8.
    for (uint32_t slot = 0; slot < 8; ++slot) {
        const wire::Cat& cat = second->GetCatData()[slot].cat;
        EXPECT_EQ(second->GetCatData()[slot].Slot, slot);
        EXPECT_EQ(cat.id, slot + 1);
        EXPECT_EQ(std::tie(cat.energy, cat.level, cat.rank, cat.archetype), std::tuple(20U, 50U, 20U, 2U));
        EXPECT_EQ(cat.stats.size(), 19);
    }
    EXPECT_EQ(second->GetCatData()[0].cat.name, "Max");
    EXPECT_EQ(second->GetCatData()[7].cat.name, "Leo");
}

TEST(DemoMatchData, TheSecondHalfBringsLeoOnForKuroAndNothingElseChanges) {
    using namespace DemoSimulationConst;
    // This is a copy, since one of its players is overwritten further down; the second-half team
    // is only read and stays a reference.
    wire::InGameTeam first = TEAM1.InGameTeam;
    const wire::InGameTeam& second = TEAM1_2ND.InGameTeam;
    ASSERT_EQ(first.players.size(), 7);
    EXPECT_EQ(first.players[6].name, "Kuro");
    EXPECT_EQ(first.players[6].appearance.shape, 100);
    EXPECT_EQ(second.players[6].name, "Leo");
    EXPECT_EQ(second.players[6].appearance.shape, 0);
    // With the seventh player made equal, the whole teams must compare equal. Any other difference
    // between the halves, in a field or in another player, then fails the last check without being
    // named here.
    first.players[6] = second.players[6];
    EXPECT_EQ(first, second);
}

TEST(DemoMatchData, TheCatsOnThePitchHaveTheLevelAndRankThatTheyShowAtHalfTime) {
    using namespace DemoSimulationConst;
    // Both line-ups are walked because each has a player that the other lacks: Kuro in the first
    // and Leo in the second. Each of them needs an entry of the same name among the owned cats.
    for (const TeamBuildData* team : {&TEAM1, &TEAM1_2ND}) {
        for (const wire::InGameCat& player : team->InGameTeam.players) {
            // The name is the only link between a player on the pitch and an owned cat, so
            // renaming one without the other fails here. The assertion has to come before the
            // comparison, which dereferences the iterator.
            const auto owned = std::ranges::find(cats, player.name, &wire::Cat::name);
            ASSERT_NE(owned, cats.end()) << player.name;
            EXPECT_EQ(std::tie(player.level, player.rank), std::tie(owned->level, owned->rank))
                << player.name;
        }
    }
    // Opponents are not looked up among the owned cats; they are held to a fixed level of 50 and
    // rank of 20.
    for (const wire::InGameCat& opponent : TEAM2.InGameTeam.players) {
        EXPECT_EQ(std::tie(opponent.level, opponent.rank), std::tuple(50U, 20U)) << opponent.name;
    }
}

TEST(MatchReport, AnythingButTwoRowsOfCountersIsRefused) {
    Stage stage;
    // The texts cover a list that is never closed, no text at all, a bare number, one row, rows
    // that are too short, three rows, and a last counter of 99999999999, which does not fit in 32
    // bits.
    for (const char* text : {"[[1, 2", "", "7", "[[1,2,3,4,5,6,7,8]]", "[[1], [2]]",
                             "[[1,2,3,4,5,6,7,8], [1,2,3,4,5,6,7,8], [1,2,3,4,5,6,7,8]]",
                             "[[1,2,3,4,5,6,7,8], [1,2,3,4,5,6,7,99999999999]]"}) {
        stage.log.Expect("Cannot load match report raw data");
        // The reports start with a counter of 1, so the check for empty reports proves that a
        // failed load clears its output. The last text matters most here: its first row is valid,
        // and still nothing of it may remain.
        TeamReports reports{TeamReport{{1}}};
        EXPECT_FALSE(TryLoadTeamReportRaw(text, reports)) << text;
        EXPECT_EQ(reports, TeamReports{});
    }
}

TEST(MatchReport, PercentagesAddUpAndDoNotOverflow) {
    EXPECT_EQ(GetPossessionPercent(1, 2), std::pair(33, 67));
    // One share is rounded and the other is what is left of 100. For 1 of 8, 12.5 becomes 13 and
    // leaves 87; for 7 of 8, 87.5 becomes 88 and leaves 12. Rounding both sides alone would give
    // 13 and 88, which add up to 101.
    EXPECT_EQ(GetPossessionPercent(1, 7), std::pair(13, 87));
    EXPECT_EQ(GetPossessionPercent(7, 1), std::pair(88, 12));
    // With no possession counted there is no total to divide by, and the answer is an even split.
    EXPECT_EQ(GetPossessionPercent(0, 0), std::pair(50, 50));
    // The sum of 4000000000 is beyond a signed 32-bit integer, so the total has to be formed in a
    // wider type.
    EXPECT_EQ(GetPossessionPercent(2000000000, 2000000000), std::pair(50, 50));
    // This percentage is cut, not rounded: 10 of 15 is 66.67 and gives 66. A total of zero gives 0
    // instead of a division, and in the last case 1000000000 times 100 would overflow 32 bits.
    EXPECT_EQ(GetPercent(10, 15), 66);
    EXPECT_EQ(GetPercent(3, 0), 0);
    EXPECT_EQ(GetPercent(1000000000, 2000000000), 50);
}

TEST(RenderData, ThePitchIsScaledIntoTheStadiumWithHeightUp) {
    Stage stage;
    const Handle<SoccerField> field = Node::Create("Stadium")->AddComponent<SoccerField>();
    field->SetupPreferScale(2.5F);
    // The ratio is one fourteenth, which is why the pitch distances below are multiples of 14: 420
    // becomes 30, 280 becomes 20 and a height of 14 becomes 1.
    EXPECT_EQ(field->GetScaleRatio(), 0.071428575F);

    const RenderDataBuilder builder{.scaleRatio = field->GetScaleRatio()};
    // The pitch has its ground on x and y with z as height, while the display has y up. Pitch y
    // therefore turns into display z with its sign reversed, and 420 lands at -30.
    EXPECT_EQ(builder.MapPositionToDisplay(Vector3{0, 420, 0}).z, -30.000002F);
    EXPECT_EQ(builder.MapPositionToDisplay(Vector3{280, 0, 0}).x, 20.0F);
    const Vec3 high = builder.MapPositionToDisplay(Vector3{0, 0, 14});
    EXPECT_FLOAT_EQ(high.y, 1);
    // Height must not leak into either ground axis.
    EXPECT_EQ(Vec2(high.x, high.z), Vec2());
    // A missing position maps to the origin, so callers get a usable vector and not an error.
    EXPECT_EQ(builder.MapPositionToDisplay(std::nullopt), Vec3());
}

TEST(RenderData, EachEngineActionIsShownAsItsDisplayAction) {
    using Engine = Qen::PlayerAction;
    using enum PlayerAction;
    struct Case {
        Engine action;
        PlayerState state;
        bool hasBall;
        bool isSomeoneTackle;
        PlayerAction shown;
    };
    const RenderDataBuilder builder;
    for (const Case& each : {
             // Standing is refined by the state: sleeping and dizzy cats get actions of their own.
             // Walking depends on the ball first, and a tackle nearby turns it into a dribble only
             // for the cat that has the ball. Saving and receiving take the knock into account,
             // whereas a tackle is shown as a tackle even when knocked. Marking, dribbling and the
             // unlisted value 17 all end as a plain walk.
             Case{Engine::STAND, PlayerState::NORMAL, false, false, STAND},
             Case{Engine::STAND, PlayerState::SLEEP, false, false, SLEEP},
             Case{Engine::STAND, PlayerState::DIZZY, false, false, CONFUSE},
             Case{Engine::WALK_TO, PlayerState::NORMAL, false, true, WALK},
             Case{Engine::WALK_DIRECTION, PlayerState::NORMAL, true, false, WALK_WITH_BALL},
             Case{Engine::WALK_TO, PlayerState::NORMAL, true, true, DRIBBLE},
             Case{Engine::DIVE_DIRECTION, PlayerState::NORMAL, false, false, DIVE},
             Case{Engine::SAVING, PlayerState::NORMAL, false, false, WALK},
             Case{Engine::SAVING, PlayerState::KNOCK, false, false, KNOCK},
             Case{Engine::DRIBBLING, PlayerState::NORMAL, true, false, WALK},
             Case{static_cast<Engine>(17), PlayerState::NORMAL, false, false, WALK},
             Case{Engine::TACKLE, PlayerState::KNOCK, false, false, TACKLE},
             Case{Engine::RECEIVE_BALL, PlayerState::KNOCK, false, false, HURT},
             Case{Engine::MARKING, PlayerState::SLEEP, false, false, WALK},
             Case{Engine::PASSING, PlayerState::NORMAL, true, false, PASS},
             Case{Engine::SHOOTING, PlayerState::NORMAL, true, false, SHOOT},
             Case{Engine::KNOCK, PlayerState::NORMAL, false, false, KNOCK},
             Case{Engine::HAPPY, PlayerState::NORMAL, false, false, HAPPY},
         }) {
        SCOPED_TRACE(static_cast<int>(each.action));
        const PlayerRenderData shown =
            builder.CreatePlayerRenderData({.gameState = SoccerState::PLAYING,
                                            .hasBall = each.hasBall,
                                            .isSomeoneTackle = each.isSomeoneTackle,
                                            .action = each.action,
                                            .state = each.state});
        EXPECT_EQ(shown.action, each.shown);
        // The flag is set for every state in the table other than NORMAL, so sleeping and dizzy
        // cats count as knocked too, whatever action is shown for them.
        EXPECT_EQ(shown.isKnock, each.state != PlayerState::NORMAL);
        EXPECT_TRUE(shown.isPlayingState);
    }
}

TEST(RenderData, AfterAGoalTheScorersCheerAndTheOthersMournWhereTheyStand) {
    // At a ratio of 0.5 the cat with index 4 stands at pitch (8, 20, 0) and is shown at (4, 0,
    // -10). That is the position which the check below computes from the index alone.
    RenderDataBuilder builder{.scaleRatio = 0.5F, .beginTime = 3, .endTime = 4};
    MatchDisplayData match{.State = SoccerState::CELEBRATE, .CelebrateTeam = 1};
    // Each cat is given values that would show if they came through: a distant target, a knock,
    // low stamina, and the ball for index 3. The celebration has to override all of them.
    for (TeamDisplay* team : {&match.teamDisplayOne, &match.teamDisplayTwo}) {
        for (int index = 0; index < Qen::Const::MAX_PLAYER; ++index) {
            (*team)[index] = {.index = index,
                              .hasBall = index == 3,
                              .stamina = 10,
                              .action = Qen::PlayerAction::WALK_TO,
                              .state = PlayerState::KNOCK,
                              .target = {40, 40, 0},
                              .position = {2.0 * index, 20, 0}};
        }
    }
    const auto check = [](const TeamRenderData& team, PlayerAction expected) {
        for (int index = 0; index < Qen::Const::MAX_PLAYER; ++index) {
            const PlayerRenderData& cat = team[index];
            EXPECT_EQ(cat.action, expected);
            EXPECT_EQ(cat.index, index);
            EXPECT_EQ(cat.beginPos, Vec3(index, 0, -10));
            // The target of (40, 40, 0) would map to (20, 0, -20). Having it equal to the start
            // instead is what keeps the cats where they stand.
            EXPECT_EQ(cat.target, cat.beginPos);
            EXPECT_EQ(std::tuple(cat.beginTime, cat.endTime), std::tuple(3.0F, 4.0F));
            EXPECT_GT(cat.stamina, PlayerRenderData::TIRED_STAMINA);
            EXPECT_FALSE(cat.isKnock || cat.hasBall || cat.isPlayingState);
        }
    };
    // CelebrateTeam counts from 0, so 1 is the second team: it cheers and the first one mourns.
    RenderDisplay shown = builder.CreateRenderDisplay(match, std::nullopt, true);
    check(shown.team1RenderData, PlayerAction::SAD);
    check(shown.team2RenderData, PlayerAction::HAPPY);

    // At the end of the match a celebrating team of -1 means that nobody cheers, and both sides
    // are shown sad.
    match.State = SoccerState::END;
    match.CelebrateTeam = -1;
    shown = builder.CreateRenderDisplay(match, std::nullopt, true);
    check(shown.team1RenderData, PlayerAction::SAD);
    check(shown.team2RenderData, PlayerAction::SAD);
}

TEST(RenderData, ABallAtRestOrAtACatsFeetIsStopped) {
    const RenderDataBuilder builder{.scaleRatio = 0.5F};
    // Start and target are the same point, which alone makes the ball stopped; it has no holder
    // and no velocity was given.
    const BallMoveData free =
        builder.CreateBallMoveData({.position = {2, 2, 0}, .target = {2, 2, 0}}, std::nullopt, false);
    EXPECT_TRUE(free.isStop);
    EXPECT_FALSE(free.isWithPlayer);
    EXPECT_EQ(free.velocity, Vec3());

    const BallMoveData rolling = builder.CreateBallMoveData(
        {.position = {2, 2, 0}, .target = {4, 2, 0}, .velocity = Vector3{2, 0, 0}}, std::nullopt, true);
    // The stopped game and the stopped ball are separate flags. The last argument sets the first
    // one, while the ball still has a way to go from x 2 to 4 and keeps its velocity, scaled from
    // 2 to 1.
    EXPECT_FALSE(rolling.isStop);
    EXPECT_TRUE(rolling.isGameStop);
    EXPECT_EQ(rolling.velocity, Vec3(1, 0, 0));

    // Teams run from 0 to 1 and shirts from 1 to 7. The pairs refused here are no owner at all, a
    // shirt of 0, a team past the last and a shirt past the last.
    for (const auto& [team, shirt] : {std::pair(-1, -1), std::pair(0, 0), std::pair(2, 3), std::pair(1, 8)}) {
        EXPECT_FALSE(RenderDataBuilder::HolderOf({.teamOwner = team, .playerOwner = shirt}));
    }
    // The shirt is turned into an index by taking one off, while the team number stays as it is.
    EXPECT_EQ(RenderDataBuilder::HolderOf({.teamOwner = 1, .playerOwner = 7}), (PlayerIdentity{1, 6}));

    // A held ball counts as stopped although its target differs from its position. Its velocity is
    // the vector passed in, used without scaling, and the target is still mapped: (2, 4, 0)
    // becomes (1, 0, -2).
    const BallMoveData held = builder.CreateBallMoveData(
        {.teamOwner = 1, .playerOwner = 4, .position = {2, 2, 0}, .target = {2, 4, 0}}, Vec3(0, 0, 1), false);
    EXPECT_TRUE(held.isWithPlayer);
    EXPECT_TRUE(held.isStop);
    EXPECT_EQ(held.velocity, Vec3(0, 0, 1));
    EXPECT_EQ(held.target, Vec3(1, 0, -2));
}

TEST(ItemHandler, TheNextItemWaitsForTheEffectAndItsCooldown) {
    ItemHandler items({{.Slot = 4, .RawItemId = 1}, {.Slot = 9, .RawItemId = 2}});
    // Items are addressed by their place in the list and not by their Slot value, so 0 is the item
    // in slot 4 and 1 the one in slot 9. This use lasts from tick 1000 to 1600.
    items.SetItemIsUsed(0, 1000, 600, {});
    items.Update(1600);
    items.SetUseItemCooldown(1600, {}, {});
    items.Update(1700);
    // The cooldown set at 1600 still blocks at 1700 and is over at 1701, so its last tick counts
    // as part of it.
    EXPECT_FALSE(items.CanUseItem(1));

    items.Update(1701);
    EXPECT_EQ(items.TryGetUseItemId(1), 2);
    // Refused are an index below the list, the item already used and an index just past the end.
    // None of them is a matter of waiting, since item 1 is free at this same tick.
    for (const int refused : {-1, 0, 2}) {
        EXPECT_FALSE(items.CanUseItem(refused));
    }
}

TEST(ItemSimulationSlot, ShowsTheEffectsWholeSecondsAndShareLeftAndGreysOnlyWithoutIt) {
    Stage stage;
    const Handle<Node> node = stage.Show("Prefabs/Match/ItemSlot");
    const Handle<ItemSimulationSlot> slot = node->GetComponent<ItemSimulationSlot>();
    const Handle<Node> overlay = node->FindDeep("Effect");
    const Handle<Image> picture = node->FindDeep("Picture")->GetComponent<Image>();
    const auto shown = [&](std::string_view name) {
        return node->FindDeep(name)->GetComponent<Text>()->GetText();
    };
    EXPECT_FALSE(overlay->ActiveSelf());

    // While no effect is running, the picture itself shows whether the item can be used, by losing
    // its white colour.
    slot->SetInteractable(false);
    EXPECT_NE(picture->color, Color::WHITE);
    slot->SetInteractable(true);
    EXPECT_EQ(picture->color, Color::WHITE);

    // 600 ticks are 4.50011 s, shown as 4 of a round 5.
    slot->UpdateEffectCooldown(1000, 1600, 600);
    EXPECT_TRUE(overlay->ActiveSelf());
    EXPECT_EQ(shown("Timer"), "4");
    // The share is measured against the rounded-up 5 seconds, not against the real length: 4.50011
    // / 5 is 0.900022. A full effect therefore does not start with a full ring.
    EXPECT_NEAR(node->FindDeep("Radial")->GetComponent<Image>()->fillAmount, 0.900022F, 1e-6F);
    // With 67 of the 600 ticks left, about 0.5025 s remain. The text cuts that to 0 while the ring
    // still shows 0.5025 / 5, or 0.1005.
    slot->UpdateEffectCooldown(1533, 1600, 600);
    EXPECT_EQ(shown("Timer"), "0");
    EXPECT_NEAR(node->FindDeep("Radial")->GetComponent<Image>()->fillAmount, 0.1005F, 1e-4F);
    // The effect is still on, so the picture has to stay white although the slot cannot be used.
    slot->SetInteractable(false);
    EXPECT_EQ(picture->color, Color::WHITE);

    // From tick 1400 to 1700 there are 300 ticks, about 2.25 s, and the text shows the whole
    // seconds only.
    slot->UpdateItemCooldown(1400, 1700, 100);
    EXPECT_EQ(shown("Cooldown"), "2");
    slot->DisableCooldownText();
    EXPECT_FALSE(node->FindDeep("Cooldown")->ActiveSelf());

    // A slot without any of its pictures and texts still takes every call.
    const Handle<ItemSimulationSlot> bare =
        stage.Build("{ItemSimulationSlot: {}}", stage.CanvasNode())->GetComponent<ItemSimulationSlot>();
    // There is nothing to compare after these calls. Getting through them without a crash is the
    // check.
    bare->SetBtnAction([] {});
    bare->SetImage({});
    bare->SetInteractable(false);
    bare->UpdateEffectCooldown(1000, 1600, 600);
    bare->UpdateItemCooldown(1000, 1600, 600);
    bare->DisableCooldownText();
}

TEST(StartGameIntro, FillsTheTextsAndBadgesThatTheBannerHas) {
    Stage stage;
    // The banner names only its right-hand text, so the left name and the left badge have nowhere
    // to go and must be passed over.
    const Handle<Node> banner = stage.Build(R"(
        StartGameIntro: {teamNameRight: Right}
        children: [{name: Right, Text: {}}]
    )",
                                            stage.CanvasNode());
    const Handle<StartGameIntro> intro = banner->GetComponent<StartGameIntro>();
    intro->Setup({.TeamName1 = "Whisker United", .TeamName2 = "Nebula Nappers"});
    intro->SetupBadgeLeft({});
    EXPECT_EQ(banner->FindDeep("Right")->GetComponent<Text>()->GetText(), "Nebula Nappers");
}

TEST(ScorelineController, CountsEachSideAtOnceAndTellsOfAGoalOnceItsTimeHasPassed) {
    std::vector<int> told;
    // The starting score belongs to team 0: ScoreTeam1 of 1 plus one goal gives the 2 in the pair
    // below, and team 1 goes from 0 to 1.
    ScorelineController score({.Half = 2, .ScoreTeam1 = 1, .OnScored = [&](int team, uint32_t, uint32_t) {
                                   told.push_back(team);
                               }});
    score.UpdateScored(1, 1.0F);
    score.UpdateScored(0, 2.0F);
    // Team 2 is neither side. Its goal must change no score and never be told, even though its
    // time of 0 comes before the others.
    score.UpdateScored(2, 0.0F);
    EXPECT_EQ(score.GetScored(), std::pair(2U, 1U));

    // The score already includes both goals, but the telling waits until the time is strictly past
    // the goal's own. At exactly 1.0 nothing is told yet; at 1.5 the first goal is due and the one
    // at 2.0 is not.
    score.Update(1.0F);
    EXPECT_TRUE(told.empty());
    score.Update(1.5F);
    EXPECT_THAT(told, testing::ElementsAre(1));
    // The list still has a single entry for team 1, so a goal that was told is not told again.
    score.Update(9);
    EXPECT_THAT(told, testing::ElementsAre(1, 0));
}

TEST(BallController, SeveralTurnsInOneFrameAreOneBounceAndACatchIsNone) {
    int bounces = 0;
    BallController ball({.Listener = {.OnBounceGround = [&] { ++bounces; }}});
    float time = 0;
    // This queues four moves of one second each, end to end, with x equal to the time. The
    // vertical speeds change sign from each move to the next.
    for (const float rise : {0.3F, -0.2F, 0.1F, -0.1F}) {
        BallMoveData move{{time, time + 1, {time, 0, 0}, {time + 1, 0, 0}}};
        move.velocity.y = rise;
        // The time goes up here, after the move was built from its old value, so this also sets
        // the start of the next move. Only the fourth move is marked as caught.
        move.isWithPlayer = ++time == 4;
        ball.UpdateMoveData(move);
    }
    // One call jumps from the start into the third move, across the turns from 0.3 to -0.2 and
    // from -0.2 to 0.1, and still reports one bounce.
    ball.Update(2.5F);
    EXPECT_EQ(bounces, 1);
    EXPECT_FLOAT_EQ(ball.GetPosition().x, 2.5F);
    // This passes the turn from 0.1 to -0.1, which leads into the caught move and so adds no
    // bounce.
    ball.Update(9);
    EXPECT_EQ(bounces, 1);
}

TEST(BallModel, SpinsOnlyWhileFreeAndInPlayAndTrailsOnlyWhenFree) {
    Stage stage;
    const Handle<Node> root = stage.Build(R"(
        BallModel: {ballChild: Body}
        children: [{name: Body, position: [0, 0.26, 0], TrailRenderer: {}}]
    )");
    const Handle<BallModel> ball = root->GetComponent<BallModel>();
    const Handle<Node> body = root->FindDeep("Body");
    const Handle<TrailRenderer> trail = body->GetComponent<TrailRenderer>();
    EXPECT_TRUE(ball->GetEffectParent()->Parent() == body);
    EXPECT_EQ(ball->GetEffectParent()->LocalPosition(), Vec3());

    // Degrees turned about the ball's own x axis in one frame.
    const auto turnInAFrame = [&] {
        const Quat before = body->LocalRotation();
        stage.Step();
        // Multiplying by the inverse of the old rotation on the left gives the turn in the ball's
        // own frame, not in the world's.
        const Quat turn = glm::inverse(before) * body->LocalRotation();
        const bool isAboutX = std::abs(turn.y) < 1e-4F && std::abs(turn.z) < 1e-4F;
        // The absolute value of w is used because a quaternion and its negative are the same
        // rotation, and the limit of 1 keeps rounding from giving acos a value outside its range.
        // A turn about another axis returns -1, which no expectation here accepts.
        return isAboutX ? glm::degrees(2 * std::acos(std::min(std::abs(turn.w), 1.0F))) : -1.0F;
    };
    ball->UpdateData({.Position = {1, 0, 2}, .Direction = {0, 0, 3}});
    EXPECT_EQ(root->Position(), Vec3(1, 0, 2));
    EXPECT_TRUE(trail->Enabled());
    EXPECT_NEAR(turnInAFrame(), 180 * Stage::FRAME_SECONDS, 0.01F);

    ball->SetPause(true);
    EXPECT_NEAR(turnInAFrame(), 0, 1e-3F);
    // The pause has to be lifted before the next check, or the ball would keep still for that
    // reason and IsStop would prove nothing.
    ball->SetPause(false);
    ball->UpdateData({.IsStop = true, .Position = {1, 0, 2}});
    EXPECT_NEAR(turnInAFrame(), 0, 1e-3F);

    // At a cat's feet the ball sits at the middle of the model, which the cat carries.
    ball->UpdateData({.WithPlayer = true, .Position = {5, 0, 5}});
    EXPECT_EQ(body->LocalPosition(), Vec3());
    // The given position of (5, 0, 5) is ignored while a cat has the ball: the root stays where
    // the last free update put it.
    EXPECT_EQ(root->Position(), Vec3(1, 0, 2));
    EXPECT_FALSE(trail->Enabled());
    ball->UpdateData({.Position = {1, 0, 2}});
    // Once free, the body returns to the offset of 0.26 that it was built with, so the model has
    // to remember it.
    EXPECT_EQ(body->LocalPosition(), Vec3(0, 0.26F, 0));
}

TEST(AutoCamera, KeepsAGoalShotUntilPlayIsBackAtTheCentre) {
    using enum AutoCameraController::CameraType;
    Stage stage;
    const Handle<Node> ball = Node::Create("Ball");
    const auto shotsOf = [&](bool isMySideLeft) {
        std::vector<AutoCameraController::CameraType> shots;
        AutoCameraController camera;
        camera.Setup({
            .IsMySideLeft = isMySideLeft,
            .OnChangeCameraType = [&](auto type) { shots.push_back(type); },
            .OnRequestEnterZoom = [] { return 10.0F; },
            .OnRequestExitZoom = [] { return 2.0F; },
        });
        // Between the entry at 10 and the exit at 2 the shot is held. 9 is too short to enter, 10
        // enters, 5 keeps the shot, 12 does not report it again, 2 leaves, and -10 enters at the
        // other end. Both limits count as reached when met exactly.
        for (const float z : {9.0F, 10.0F, 5.0F, 12.0F, 2.0F, -10.0F}) {
            ball->SetPosition({0, 0, z});
            camera.UpdateCameraTarget(ball, {});
        }
        return shots;
    };
    // The side decides which goal is seen from behind: the bottom one when my side is left, the
    // top one otherwise.
    EXPECT_THAT(shotsOf(true), testing::ElementsAre(NEAR_TOP_GOAL, NORMAL, BEHIND_BOTTOM_GOAL));
    EXPECT_THAT(shotsOf(false), testing::ElementsAre(BEHIND_TOP_GOAL, NORMAL, NEAR_BOTTOM_GOAL));
}

// A rail along z from -10 to 10, and one along x whose start and end are shifted by its camera's place.
class DollyRails : public testing::Test {
protected:
    float On(std::string_view camera) const {
        return root->FindDeep(camera)->GetComponent<TrackedDolly>()->pathPosition;
    }
    void BallAt(Vec3 position) {
        root->FindDeep("Ball")->SetPosition(position);
        // Three seconds are far more than the smoothing time of 0.2, so the followers have settled
        // when they are read.
        stage.StepSeconds(3);
    }

    // The stage must be declared before the root, because members are initialised in this order
    // and the root is built with it.
    Stage stage;
    Handle<Node> root = stage.Build(R"(
        children:
          - {name: Eye, Camera: {}, CameraDirector: {}}
          - {name: Ball}
          - {name: Side, DollyPath: {waypoints: [[0, 5, -10], [0, 5, 10]]}}
          - name: Along
            VirtualCamera: {follow: Ball}
            TrackedDolly: {path: Side, pathPosition: 0.5}
            DollyPathFollowAxis: {thresholdAxis: Z, smoothTime: 0.2}
          - name: Against
            VirtualCamera: {follow: Ball}
            TrackedDolly: {path: Side, pathPosition: 0.5}
            DollyPathFollowAxis: {thresholdAxis: Z, smoothTime: 0.2, invert: true}
          - {name: End, DollyPath: {waypoints: [[-10, 8, -30], [0, 8, -31], [10, 8, -30]]}}
          - name: Behind
            position: [2, 0, 0]
            VirtualCamera: {follow: Ball}
            TrackedDolly: {path: End, pathPosition: 0.5}
            FollowTargetDollyXaxis: {thresholdAxis: X, previousCameraOffset: 1}
    )");
};

TEST_F(DollyRails, AnAxisFollowerEasesToTheTargetsShareOfTheRailAndHoldsAtItsEnds) {
    // The rail is 20 long and starts at -10, so z 5 gives 15 / 20, or 0.75. Beyond either end the
    // share is held at 0 or 1, and the inverted follower always shows one minus it.
    const struct {
        float z;
        float along;
    } cases[]{{5, 0.75F}, {25, 1}, {-25, 0}, {-10, 0}, {0, 0.5F}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.z);
        BallAt({3, 0, each.z});
        EXPECT_NEAR(On("Along"), each.along, 0.01F);
        EXPECT_NEAR(On("Against"), 1 - each.along, 0.01F);
    }
    EXPECT_FLOAT_EQ(DollyPathFollowAxis::GetPositionNormalize(3, 2, 2), 1);
}

// The x rail runs from -9 to 11 here: its waypoints, moved by the camera's x of 2 less the offset of 1.
TEST_F(DollyRails, AnXFollowerTakesOverOnlyOnceTheTargetIsPastTheRailsStart) {
    // The order of these cases matters. The first -12 leaves the starting 0.5 and the second
    // leaves the 1 from the case before, because a target short of the rail's start moves nothing.
    // On the rail, 6 gives (6 + 9) / 20, or 0.75.
    const struct {
        float x;
        float along;
    } cases[]{{-12, 0.5F}, {-9, 0}, {6, 0.75F}, {40, 1}, {-12, 1}, {1, 0.5F}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.x);
        BallAt({each.x, 0, 0});
        EXPECT_NEAR(On("Behind"), each.along, 0.001F);
    }
}

TEST(CameraSetup, PutsItsCanvasWithTheMainCameraAndLeavesOtherObjectsAlone) {
    Stage stage;
    const Handle<Node> root = stage.Build(R"(
        children:
          - {name: Overlay, Camera: {depth: 7}}
          - {name: Pitch, tag: MainCamera, Camera: {depth: 3}}
    )");
    // The depth comes from the camera tagged MainCamera, 3, and not from the overlay, although
    // that one is listed first and is deeper at 7.
    const Handle<Node> hud = stage.Build("{name: Hud, Canvas: {}, CameraSetup: {}}");
    EXPECT_FLOAT_EQ(hud->GetComponent<Canvas>()->cameraDepth, 3);

    const Handle<Node> plain = stage.Build("{name: Plain, CameraSetup: {}}");
    // The setup does not add a canvas to an object that has none.
    EXPECT_FALSE(plain->GetComponent<Canvas>());
    // Without a camera on the screen the canvas keeps its place over them all.
    root->Destroy();
    // A frame passes between destroying the cameras and building the canvas, so that its setup
    // runs on a screen without them.
    stage.Step();
    EXPECT_FLOAT_EQ(stage.Build("{Canvas: {}, CameraSetup: {}}")->GetComponent<Canvas>()->cameraDepth,
                    Canvas::OVER_ALL_CAMERAS);
}

}  // namespace
}  // namespace qf
