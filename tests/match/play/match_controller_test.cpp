/*
 * Checks the match controller and the parts below it at two levels. Some tests run a whole demo
 * half and compare what its listener recorded, such as results, ticks and goals. Others build a
 * renderer, a player controller or an effect pool of their own, borrow the cats or assets of the
 * stage, and feed in hand-made ticks whose times follow one another. Frames advance only when a
 * test steps the stage, so the number of steps before a check matters.
 */
#include "match/play/match_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/render/band_renderer.h"
#include "engine/render/particle_system.h"
#include "match/pitch/match_renderer.h"
#include "tests/match/demo_half/demo_half.h"

namespace qf {
namespace {

using testing::ElementsAre;
using State = MatchController::GameState;

class MatchControllerTest : public testing::Test {
protected:
    // Adds up the direct children of the effect parents, so zero means that no cat of the team
    // carries an effect. The models must be loaded, which a constructed DemoHalf guarantees.
    static int EffectsOn(const TeamModels& team) {
        int count = 0;
        for (const Handle<PlayerModel>& model : team) {
            count += model->GetEffectParent()->ChildCount();
        }
        return count;
    }

    /// A renderer of its own for the cats and ball of `half`, fed by hand.
    static std::unique_ptr<MatchRenderer> RendererOf(const DemoHalf& half, MatchRenderer::Listener listener) {
        auto renderer = std::make_unique<MatchRenderer>(MatchRenderer::InitParam{
            .playerPos1 = std::vector<Vec3>(Qen::Const::MAX_PLAYER),
            .playerPos2 = std::vector<Vec3>(Qen::Const::MAX_PLAYER),
            .AutoCameraParam = {.OnRequestEnterZoom = [] { return 10.0F; },
                                .OnRequestExitZoom = [] { return 2.0F; }},
            .listener = std::move(listener),
        });
        renderer->BindPlayers(half.mine, half.theirs);
        renderer->BindBall(half.controller->GetBall());
        return renderer;
    }

    /// A tick of a second that begins at `time`, in which every cat stands.
    static RenderDisplay StandingTick(SoccerState state, float time) {
        RenderDisplay tick;
        tick.State = state;
        tick.beginTime = time;
        for (int index = 0; index < Qen::Const::MAX_PLAYER; ++index) {
            // The index is written after the times because the assignment replaces the whole
            // entry. Both teams use the same numbers, so cat 2 exists once in each.
            for (TeamRenderData* team : {&tick.team1RenderData, &tick.team2RenderData}) {
                (*team)[index] = {{time, time + 1}};
                (*team)[index].index = index;
            }
        }
        return tick;
    }

    /// Shows `tick` once its second is over.
    void Show(MatchRenderer& renderer, const RenderDisplay& tick) {
        // The state goes in first, and the render time is the end of the tick: one that begins at
        // 3 is rendered at 4, which is where the next tick of a test begins.
        renderer.UpdateState(tick);
        renderer.Render(tick.beginTime + 1);
        stage.Step();
    }

    // As a member it outlives the halves that are local to a test body, whose destructors still
    // destroy nodes on it.
    GameStage stage;
};

// Takes the result of a skipped half as the reference, then plays the same default seed at several
// speeds and expects equal scores, reports and energy.
TEST_F(MatchControllerTest, OneSeedGivesOneResultHoweverItIsWatched) {
    MatchController::HalfResult skipped;
    {
        DemoHalf half(stage, {});
        // The second skip comes when the half is already over and must not deliver a second
        // result.
        half.controller->Skip();
        half.controller->Skip();
        ASSERT_EQ(half.results.size(), 1U);
        EXPECT_EQ(half.goalsShown, 0);
        skipped = half.results[0];
    }
    // The 0 is not a speed: it marks a run at speed 4 whose first 100 frames get uneven extra
    // time.
    for (const int speed : {1, 2, 4, 0}) {
        DemoHalf half(stage, {});
        half.controller->UpdateSpeed(speed == 0 ? 4 : speed);
        for (int frame = 0; speed == 0 && frame < 100; ++frame) {
            // The extra time cycles through seven values from 0 to 0.078 seconds, so the frames
            // differ in length but the run is the same each time.
            stage.TestClock().Advance(0.013 * (frame % 7));
            half.Step();
        }
        half.PlayToEnd();
        // PlayToEnd returns on the tick count alone, so a few more frames give the end of the half
        // time to be reported.
        stage.Step(5);

        ASSERT_EQ(half.results.size(), 1U);
        const MatchController::HalfResult& watched = half.results[0];
        EXPECT_EQ(std::pair(watched.Score1, watched.Score2), std::pair(skipped.Score1, skipped.Score2));
        EXPECT_EQ(watched.TeamReports, skipped.TeamReports);
        EXPECT_EQ(watched.UsedEnergy, skipped.UsedEnergy);
        // A watched half announces each goal, while the skipped one above announced none although
        // its score is the same.
        EXPECT_EQ(half.goalsShown, static_cast<int>(watched.Score1 + watched.Score2));
    }
}

TEST_F(MatchControllerTest, ASkipBeyondTheEndStopsThereAndTheHalfEndsFromAnyShownState) {
    DemoHalf half(stage, {});
    half.controller->SkipTo(99999);
    stage.Step(5);
    EXPECT_EQ(half.controller->GetState(), State::END);
    EXPECT_EQ(half.results.size(), 1U);
}

TEST_F(MatchControllerTest, APauseStopsTheClockAndASpeedChangeInItDoesNotFreezeTheCats) {
    DemoHalf half(stage, {.items = {1}});
    half.PlayUntil(50);
    const uint32_t tick = half.controller->GetTick();
    const Handle<Animator> animator = half.mine[0]->GetCharacterAnimation()->GetComponent<Animator>();

    half.controller->SetPause(true);
    // The speed change falls inside the pause on purpose: it must neither move the tick on nor
    // give the animator a speed above 0.
    half.controller->UpdateSpeed(2);
    // An item used during the pause has to be ignored, which the last check confirms by finding no
    // effect after play resumes.
    half.UseItem(0);
    stage.Step(5);
    EXPECT_EQ(half.controller->GetTick(), tick);
    EXPECT_EQ(animator->speed, 0);

    half.controller->SetPause(false);
    stage.Step(5);
    // The animator returns to 1 and not to 2, since the match speed is not written into the
    // animator.
    EXPECT_EQ(animator->speed, 1);
    EXPECT_EQ(EffectsOn(half.mine), 0);
}

TEST_F(MatchControllerTest, ItemsGoOneAtATimeAndTheirEffectsLeaveWithThem) {
    DemoHalf half(stage, {.half = 2, .items = {5, 6}});
    half.PlayUntil(20);
    bool isCooledDown = false;
    // The last callback reports the end of the cooldown. It stays unset until then, so the use of
    // item 6 below falls into the time of item 5.
    half.controller->UseItem(0, {}, {}, {}, {}, [&] { isCooledDown = true; });
    stage.Step(5);
    half.UseItem(1);
    stage.Step(5);
    EXPECT_GT(EffectsOn(half.mine), 0);
    EXPECT_EQ(EffectsOn(half.theirs), 0);

    // By tick 3000 the cooldown is over and the effect has left the cats.
    half.PlayUntil(3000);
    EXPECT_TRUE(isCooledDown);
    EXPECT_EQ(EffectsOn(half.mine), 0);
    half.controller->Skip();
    // Only 5 is listed, so the use that came too early was dropped and not queued for later.
    EXPECT_THAT(half.results.at(0).UsedItems, ElementsAre(5));
}

TEST_F(MatchControllerTest, AnItemTheEngineRefusesStaysForLater) {
    constexpr int FLING_BALL = 9;
    DemoHalf half(stage, {.items = {FLING_BALL}});
    int uses = 0;
    const auto tryIt = [&] {
        // The first callback runs when a use is accepted, so uses counts successes and not
        // attempts.
        half.controller->UseItem(0, [&] { ++uses; }, {}, {}, {}, {});
        stage.Step(3);
    };
    // The kick-off is mine, and the item only works on a ball that they hold.
    half.controller->StartGame();
    tryIt();
    EXPECT_EQ(uses, 0);

    const auto theyHoldIt = [&] {
        return std::ranges::any_of(half.ticks.back().team2RenderData, &PlayerRenderData::hasBall);
    };
    // The result is tested as well, because a half in which the other team never gets the ball
    // would otherwise loop on. The assertion below then tells the two ways out apart.
    while (half.results.empty() && !theyHoldIt()) {
        half.Step();
    }
    ASSERT_TRUE(half.results.empty()) << "they never had the ball";
    tryIt();
    EXPECT_EQ(uses, 1);
    half.controller->Skip();
    // One entry shows that the refused attempt was not recorded as a use.
    EXPECT_THAT(half.results.at(0).UsedItems, ElementsAre(FLING_BALL));
}

TEST_F(MatchControllerTest, TheMarkerGoesWithTheBallHolderAndWaitsAsideWithoutOne) {
    DemoHalf half(stage, {});
    const Handle<Node> marker = half.root->FindDeep("HolderMarker");
    // The search includes inactive nodes, so the trail is found whether or not it is being shown.
    const Handle<TrailRenderer> trail = marker->GetComponentInChildren<TrailRenderer>(Inactive::Include);
    EXPECT_FALSE(trail->Enabled());

    // The cat that has the ball in the latest tick, which is the one on screen.
    const auto holder = [&]() -> Handle<Node> {
        // The model is looked up by cat.index and not by the place in the list, because the two
        // can differ once the order of a team changes.
        for (const PlayerRenderData& cat : half.ticks.back().team1RenderData) {
            if (cat.hasBall) {
                return half.mine[cat.index]->GetNode();
            }
        }
        for (const PlayerRenderData& cat : half.ticks.back().team2RenderData) {
            if (cat.hasBall) {
                return half.theirs[cat.index]->GetNode();
            }
        }
        return {};
    };
    half.controller->StartGame();
    // The kick-off is a pass, so nobody has the ball at first.
    stage.StepUntil([&] { return !half.ticks.empty() && !holder(); });
    // Without a holder the marker hangs on no node and is parked at a far position with its trail
    // off, so it does not stay on the last cat.
    EXPECT_FALSE(marker->Parent());
    EXPECT_EQ(marker->Position(), Vec3(1000, 1000, 0));
    EXPECT_FALSE(trail->Enabled());

    stage.StepUntil([&] { return static_cast<bool>(holder()); });
    EXPECT_TRUE(marker->Parent() == holder());
    // A zero local position puts the marker exactly on the holder, which it then follows as a
    // child.
    EXPECT_EQ(marker->LocalPosition(), Vec3());
    EXPECT_TRUE(trail->Enabled());
}

TEST_F(MatchControllerTest, AnEffectFindsItsCatAfterAChangeOfOrder) {
    DemoHalf half(stage, {.items = {11}});
    // The order is fully reversed, so every cat but the middle one, number 3, changes its place.
    half.controller->ChangeTeamPlan(DemoSimulationConst::TEAM1, {6, 5, 4, 3, 2, 1, 0});
    half.PlayUntil(20);
    half.UseItem(0);
    stage.Step(5);

    for (const PlayerRenderData& cat : half.ticks.back().team1RenderData) {
        // The item belongs to the goalkeeper alone. The role comes from the tick and the model
        // from its index, so an effect placed by list position would land on the wrong cat and
        // fail here.
        EXPECT_EQ(half.mine[cat.index]->GetEffectParent()->ChildCount(), cat.role == Role::GK ? 1 : 0);
    }
    half.controller->Skip();
    EXPECT_THAT(half.results.at(0).PlayerOrder, ElementsAre(6, 5, 4, 3, 2, 1, 0));
}

TEST_F(MatchControllerTest, TheHalfEndsOnceWhateverWasShownBeforeAndAGoalTakesAnEndingEffectAway) {
    DemoHalf half(stage, {});
    int ends = 0;
    // This renderer is separate from the one in the half, so ends counts only the ticks shown by
    // hand.
    const auto renderer = RendererOf(
        half, {.OnGameEnd = [&] { ++ends; },
               .OnItemEffect = [](int, const OnEffectObject& deliver) { deliver(Node::Create("Effect")); }});
    float time = 0;
    const auto show = [&](SoccerState state, int itemId) {
        RenderDisplay tick = StandingTick(state, time++);
        // The effect is aimed at cat 2 of the first team, and the item number decides whether
        // there is one: 1 gives cat 2 an effect, and the celebration with 0 finds it gone.
        tick.ItemEffectDisplay[0] = {.itemId = itemId, .playerTeam1 = {2}};
        Show(*renderer, tick);
    };

    // A goal in the last tick but one: the engine goes from its celebration straight to the end.
    show(SoccerState::PLAYING, 0);
    show(SoccerState::PLAYING, 1);
    EXPECT_EQ(half.mine[2]->GetEffectParent()->ChildCount(), 1);
    show(SoccerState::CELEBRATE, 0);
    EXPECT_EQ(EffectsOn(half.mine), 0);
    // END follows CELEBRATE with no PLAYING tick between them and is then repeated. The end must
    // be reported for the first and not for the second.
    show(SoccerState::END, 0);
    show(SoccerState::END, 0);
    EXPECT_EQ(ends, 1);
}

// Each listener callback writes to a list, so the checks cover the order of the events as well as
// their number.
TEST_F(MatchControllerTest, TheRendererTellsOfTacklesCatnipsTheHolderAGoalAndTheKickOffInTurn) {
    DemoHalf half(stage, {});
    std::vector<std::string> told;
    std::vector<Vec3> effectsAt;
    std::vector<Vec3> catnips;
    std::vector<bool> holders;
    const auto renderer = RendererOf(
        half, {
                  .OnCelebrate =
                      [&](int scored, int team, int index) {
                          told.push_back(fmt::format("celebrate {} {} {}", scored, team, index));
                      },
                  .OnKickoff = [&] { told.emplace_back("kick-off"); },
                  .OnScoreUpdate =
                      [&](uint32_t mine, uint32_t theirs) {
                          told.push_back(fmt::format("score {}-{}", mine, theirs));
                      },
                  .OnUpdateCatnipPosition = [&](int, Vec3 at) { catnips.push_back(at); },
                  .OnPlayerAction =
                      [&](PlayerActionEffect effect, const OnEffectObject& place) {
                          told.emplace_back(effect == PlayerActionEffect::TACKLE ? "tackle" : "hit");
                          const Handle<Node> object = Node::Create("Effect");
                          place(object);
                          // The position is read after place has run, since that call is what
                          // moves the new node to its target.
                          effectsAt.push_back(object->Position());
                      },
                  .OnDisplayPlayerWithBallHighlight =
                      [&](const Handle<Node>& holder) { holders.push_back(static_cast<bool>(holder)); },
              });
    const Handle<Node> aura = Node::Create("Aura");
    renderer->SetItemEffectForWithBallPlayer(0, aura);

    float time = 0;
    const auto show = [&](SoccerState state, const std::function<void(RenderDisplay&)>& change) {
        RenderDisplay tick = StandingTick(state, time++);
        change(tick);
        Show(*renderer, tick);
    };

    // One tick carries several events: cat 0 of the first team tackles while knocked, cat 1 of the
    // second tackles cleanly, cat 3 of the first holds the ball and one catnip lies on the pitch.
    show(SoccerState::PLAYING, [](RenderDisplay& tick) {
        tick.team1RenderData[0].action = PlayerAction::TACKLE;
        tick.team1RenderData[0].isKnock = true;
        tick.team1RenderData[0].target = {1, 0, 1};
        tick.team2RenderData[1].action = PlayerAction::TACKLE;
        tick.team2RenderData[1].target = {2, 0, 2};
        tick.team1RenderData[3].hasBall = true;
        tick.catnips[0] = {.IsEnable = true, .Position = {1, 0, 2}};
    });
    EXPECT_TRUE(aura->ActiveSelf());
    EXPECT_TRUE(aura->Parent() == half.mine[3]->GetNode());
    // There are two catnip slots. The one that is not enabled is moved to 10000 on each axis, out
    // of sight, instead of being skipped.
    EXPECT_THAT(catnips, ElementsAre(Vec3(1, 0, 2), Vec3(10000, 10000, 10000)));

    // With no holder in this tick the aura is switched off, and the highlight callback gets an
    // empty handle.
    show(SoccerState::PLAYING, [](RenderDisplay&) {});
    EXPECT_FALSE(aura->ActiveSelf());
    EXPECT_THAT(holders, ElementsAre(true, false));
    // A tackler that is knocked down in its own tackle lands no hit.
    EXPECT_THAT(told, ElementsAre("tackle", "tackle", "hit"));
    // The clean tackle accounts for the last two entries, because its tackle and its hit are both
    // placed at (2, 0, 2).
    EXPECT_THAT(effectsAt, ElementsAre(Vec3(1, 0, 1), Vec3(2, 0, 2), Vec3(2, 0, 2)));

    told.clear();
    show(SoccerState::CELEBRATE, [](RenderDisplay& tick) {
        tick.Scoreline = {.team0 = 1};
        tick.TeamScored = 0;
        tick.Scorer = {.Team = 0, .PlayerId = 3};
    });
    EXPECT_THAT(told, ElementsAre("score 1-0", "celebrate 0 0 3"));
    // Play after a celebration counts as a kick-off. The first PLAYING tick of the test reported
    // none.
    show(SoccerState::PLAYING, [](RenderDisplay&) {});
    EXPECT_THAT(told, ElementsAre("score 1-0", "celebrate 0 0 3", "kick-off"));
}

TEST_F(MatchControllerTest, AReplayShowsTheGoalAgainWithoutCountingItOrEndingTheHalfTwice) {
    DemoHalf half(stage, {});
    half.controller->UpdateSpeed(4);
    half.PlayToEnd();
    const int goals = half.goalsShown;
    // Finds the first celebration tick of the half. The range below starts 100 ticks before it, so
    // the goal must not fall earlier than that.
    const auto goal = std::ranges::find(half.ticks, SoccerState::CELEBRATE, &RenderDisplay::State);
    ASSERT_NE(goal, half.ticks.end());

    bool isOver = false;
    // Clearing the scorer lets the check below prove that the replay itself celebrated, since the
    // half has already set it once.
    half.scorer = {};
    half.controller->ReplayLastHighlight({goal - 100, goal + 20}, [&] { isOver = true; });
    stage.StepUntil([&] { return isOver; });
    stage.Step(5);
    EXPECT_TRUE(half.scorer);
    // The replay passes through the goal and the end again, yet neither the goal count nor the
    // list of results may grow.
    EXPECT_EQ(half.goalsShown, goals);
    EXPECT_EQ(half.results.size(), 1U);
    EXPECT_EQ(half.controller->GetState(), State::END);
    // The half ran at 4, so the 1 shows that the speed was set back.
    EXPECT_EQ(half.controller->Speed(), 1);
}

TEST_F(MatchControllerTest, AHeldActionIsReleasedEvenWhenItsTicksOutlastItsAnimation) {
    DemoHalf half(stage, {});
    // A second controller drives this cat by hand. The half is never started, so its match does
    // not play meanwhile.
    PlayerController player(1, {}, {.OnGetBallVelocity = [] { return Vec3(); }});
    player.BindModel(half.mine[0]);
    const Handle<Animator> animator = half.mine[0]->GetCharacterAnimation()->GetComponent<Animator>();
    float time = 0;
    const auto play = [&](PlayerAction action, int frames) {
        for (int frame = 0; frame < frames; ++frame, ++time) {
            // Start and end position are equal, so the cat does not travel. Each frame feeds a
            // tick of one second, which makes the ticks run far ahead of the animation.
            PlayerRenderData move{{time, time + 1, {}, {}}};
            move.action = action;
            move.stamina = 5000;
            move.isPlayingState = true;
            player.AddOrUpdateRenderData(move);
            player.Update(time);
            stage.Step();
        }
        return animator->CurrentState().name;
    };

    play(PlayerAction::STAND, 1);
    play(PlayerAction::PASS, 1);
    // Three frames after the pass its animation still holds although the action is WALK. After 40
    // more it must have let go, and a walk without movement shows as Stand.
    EXPECT_EQ(play(PlayerAction::WALK, 3), "Pass");
    EXPECT_EQ(play(PlayerAction::WALK, 40), "Stand");
    // A long dribble must not block what follows: the dive has to show within three frames.
    play(PlayerAction::DRIBBLE, 40);
    EXPECT_EQ(play(PlayerAction::DIVE, 3), "Dive");
}

TEST_F(MatchControllerTest, TheBubbleShowsTirednessAndKnocksAndAnImposedOneUntilItsTime) {
    DemoHalf half(stage, {});
    const Handle<PlayerModel> model = half.mine[0];
    std::vector<PlayerEmoji> asked;
    // Replaces the loader from BuildTeam with one that also notes each emoji, so asked lists the
    // bubbles in the order they were requested.
    model->GetCharacterEmoji()->Setup(model->GetNode(), 1, [&](PlayerEmoji emoji, OnTemplate loaded) {
        asked.push_back(emoji);
        stage.game.resourceLoader.LoadEmoji(static_cast<int>(emoji), Owner::Forever(), std::move(loaded));
    });
    PlayerController player(1, {}, {.OnGetBallVelocity = [] { return Vec3(1, 0, 0); }});
    player.BindModel(model);

    struct Tick {
        double stamina;
        bool isKnock;
        PlayerAction action;
    };
    float begin = 0;
    // The six ticks last one second each from 0 to 6 and are all queued before the first update,
    // so show(2.5F) falls into the third.
    for (const Tick& tick : {Tick{900, false, PlayerAction::WALK}, Tick{900, false, PlayerAction::WALK},
                             Tick{5000, true, PlayerAction::CONFUSE}, Tick{5000, true, PlayerAction::SLEEP},
                             Tick{5000, true, PlayerAction::HURT}, Tick{1001, false, PlayerAction::HAPPY}}) {
        PlayerRenderData move{{begin, begin + 1, {}, {}}};
        move.stamina = tick.stamina;
        move.isKnock = tick.isKnock;
        move.action = tick.action;
        player.AddOrUpdateRenderData(move);
        ++begin;
    }
    const Handle<Node> bubbles = model->GetCharacterEmoji()->GetNode();
    const auto show = [&](float time) {
        player.Update(time);
        stage.StepSeconds(0.1F);
    };

    show(0.5F);
    EXPECT_EQ(bubbles->ChildCount(), 1);
    // The imposed bubble starts at 0.5 and lasts 1 second. At 1.4 it still covers the tiredness,
    // and at 1.5 its time is up and TIRED is requested again.
    player.SetForceEmoji(PlayerEmoji::SURPRISE, 0.5F, 1);
    show(1.4F);
    show(1.5F);
    // All three ticks have isKnock set, but CONFUSE and SLEEP show their own bubble first. Only
    // HURT, which has none here, falls back to KNOCK.
    for (const float time : {2.5F, 3.5F, 4.5F}) {
        show(time);
    }
    EXPECT_THAT(asked, ElementsAre(PlayerEmoji::TIRED, PlayerEmoji::SURPRISE, PlayerEmoji::TIRED,
                                   PlayerEmoji::CONFUSE, PlayerEmoji::SLEEP, PlayerEmoji::KNOCK));
    // A stamina of 1001 no longer counts as tired, while 900 did, so the last bubble goes and no
    // new one is requested.
    show(5.5F);
    EXPECT_EQ(asked.size(), 6);
    EXPECT_EQ(bubbles->ChildCount(), 0);
}

TEST_F(MatchControllerTest, AResetAtTheEndTakesTheEffectsOffAndStandsTheCatFacingItsAttack) {
    DemoHalf half(stage, {});
    const Handle<PlayerModel> model = half.theirs[2];
    PlayerController player(2, {}, {.OnGetBallVelocity = [] { return Vec3(); }});
    player.BindModel(model);
    // The cat runs from (0, 0, 0) to (3, 0, 3), so before the reset it faces along the diagonal
    // and not towards its attack.
    PlayerRenderData move{{0, 1, {0, 0, 0}, {3, 0, 3}}};
    move.stamina = 5000;
    player.AddOrUpdateRenderData(move);
    player.Update(0.5F);
    Node::Create("burst", model->GetEffectParent());
    stage.Step();

    // The position is set first, and the reset must keep it while it drops the move data and the
    // effects.
    player.SetPosition({2, 0, -4});
    player.ResetPlayer(true);
    stage.Step();
    EXPECT_EQ(model->GetEffectParent()->ChildCount(), 0);
    EXPECT_EQ(player.GetLatestMoveData(), nullptr);
    EXPECT_EQ(model->GetNode().Position(), Vec3(2, 0, -4));
    // The turn is read from the child node "cat". Team 2 attacks towards negative z, hence the
    // expected direction.
    const Vec3 facing = model->GetNode().Find("cat")->Forward();
    EXPECT_NEAR(glm::distance(facing, Vec3(0, 0, -1)), 0, 1e-4);
}

TEST_F(MatchControllerTest, ABurstIsReusedWhenIdleAndCopiedWhenAllAreBusy) {
    Ref<TemplateAsset> source;
    stage.game.resourceLoader.LoadPlayerActionEffect(
        PlayerActionEffect::TACKLE, Owner::Forever(),
        [&](const Ref<TemplateAsset>& loaded) { source = loaded; });
    stage.StepUntil([&] { return static_cast<bool>(source); });
    // This copy goes into the pool as its only idle entry, so the first request can be met without
    // a load.
    const Handle<Node> prepared = Instantiate(source);
    int loads = 0;
    PlayerActionEffectPool pool({
        .effectPool = {{PlayerActionEffect::TACKLE, {prepared}}},
        .onLoadEffect =
            [&](PlayerActionEffect, const OnTemplate& loaded) {
                ++loads;
                loaded(source);
            },
    });

    std::vector<Handle<Node>> handed;
    // The three requests come with no frame between them. The first takes the prepared burst and
    // keeps it busy, so the other two each load a copy.
    for (int request = 0; request < 3; ++request) {
        pool.LoadPlayerActionEffect(PlayerActionEffect::TACKLE,
                                    [&](Handle<Node> effect) { handed.push_back(effect); });
    }
    ASSERT_EQ(handed.size(), 3);
    EXPECT_EQ(handed[0], prepared);
    EXPECT_TRUE(prepared->GetComponent<ParticleSystem>()->IsPlaying());
    EXPECT_EQ(loads, 2);
    EXPECT_NE(handed[1], handed[2]);
    EXPECT_NE(handed[1], prepared);

    // Five seconds let the bursts play out. The next request then reuses one, and the load count
    // stays at 2.
    stage.StepSeconds(5);
    handed.clear();
    pool.LoadPlayerActionEffect(PlayerActionEffect::TACKLE,
                                [&](Handle<Node> effect) { handed.push_back(effect); });
    EXPECT_EQ(loads, 2);
    // HIT has no entry in this pool, and an unknown effect throws instead of being loaded.
    EXPECT_THROW(pool.LoadPlayerActionEffect(PlayerActionEffect::HIT, {}), std::exception);
}

}  // namespace
}  // namespace qf
