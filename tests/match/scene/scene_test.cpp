/*
 * Drives the match scene through a MatchStage, which steps frames, presses buttons by name and
 * takes pictures, and checks what the player sees, hears and can press. A test loads a half, plays
 * or skips it to the moment it needs, and then gives the server's answer itself through
 * ReplyHalftime or OnEndGame, because the report windows depend on that answer. What the scene
 * hands out is gathered in the stage as results, sounds, secondHalves, returnsToLobby and giveups,
 * and the checks read those lists and counters. Language, screen size, stored speed and replaced
 * assets or sounds are set before the half is loaded.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/tables/const_tables.h"
#include "engine/assets/texture.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/canvas.h"
#include "engine/input/input_feed.h"
#include "engine/scene/routine.h"
#include "match/hud/giveup.h"
#include "match/hud/scoreline.h"
#include "match/pitch/player_model.h"
#include "tests/support/match_stage/match_stage.h"
#include "ui/sound/sound_cache.h"
#include "ui/sound/sound_controller.h"

namespace qf {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// The count is taken first, so this also works when an earlier half has already left a result: it
// waits for one more, not for a non-empty list.
void WatchToTheEnd(MatchStage& stage) {
    const std::size_t before = stage.results.size();
    stage.StepUntil([&] { return stage.results.size() > before; }, 240);
}

/// Whether a loaded effect sound is being played.
bool IsSounding(std::string_view name) {
    // The clip comes through a callback but is read right after the request, so a clip that has
    // not arrived by then counts as not sounding.
    Ref<AudioClip> wanted;
    SoundCache::GetSound(name, Owner::Forever(), [&](Ref<AudioClip> clip) { wanted = std::move(clip); });
    const auto playing = World::Current().FindComponents<AudioSource>();
    // An empty clip is ruled out first. Otherwise a source without a clip would equal a sound that
    // failed to load.
    return wanted && std::ranges::any_of(playing, [&](const auto& source) { return source->clip == wanted; });
}

/// Opens the team during play and goes back to the match without a change.
void LookAtThePlanAndPlayOn(MatchStage& stage) {
    // Play must be running. The same BtnStartMatch that closes the window here asks for the second
    // half when the team is opened at half-time.
    stage.Click("ManageTeam");
    stage.WaitFor("SetupTeam");
    stage.StepSeconds(0.5F);
    stage.Picture("plan");
    stage.Click("BtnStartMatch");
    stage.WaitUntilGone("SetupTeam");
}

/// Answers the first half as the server does, and goes from the statistics to the goals.
void OpenTheHalftimeHighlights(MatchStage& stage) {
    // The half must have ended before this is called. Both report windows have a button called
    // OtherPage, so the window's name is put in front to pick the right one.
    stage.ReplyHalftime();
    stage.StepSeconds(0.5F);
    stage.Picture("half-time");
    stage.Click("MatchReport/OtherPage");
    stage.WaitFor("Highlight");
    stage.StepSeconds(0.5F);
    stage.Picture("highlights");
}

// Follows one match in the order a player meets it: intro, countdown, item, cameras, plan, goal,
// half-time, second half, reward and lobby. Later steps build on earlier ones, such as the used
// item that must turn up in the first result.
TEST(MatchScene, AWholeMatchFromIntroToResult) {
    MatchStage stage;
    stage.Load(stage.NewHalf(1));
    stage.StepSeconds(2);
    stage.Picture("intro");
    stage.StepSeconds(2.1F);
    stage.Picture("countdown");
    // About 4.1 seconds after loading, the countdown is still on and the items must not react yet.
    // The next line waits until the ball has been in play for more than 100 ticks.
    EXPECT_FALSE(stage.CanTouch("MatchItem_3001"));
    stage.StepUntil([&] { return stage.Tick() > 100; });
    stage.Picture("open-play");

    stage.Click("MatchItem_3001");
    stage.StepSeconds(0.8F);
    stage.Picture("item");
    // Four presses take the label through 2, 3 and 4 and round to 1, so the pictures that follow
    // are taken from camera 1.
    for (const char* camera : {"2", "3", "4", "1"}) {
        stage.Click("CameraSwitch");
        stage.StepSeconds(1);
        EXPECT_EQ(stage.TextOf("CameraSwitch"), camera);
        stage.Picture(fmt::format("camera-{}", camera));
    }

    LookAtThePlanAndPlayOn(stage);

    // The half has to contain a goal for the test to get further. The waits below then fix the
    // order: goal, celebration, curtain, and later the whistle banner.
    stage.WaitFor("Goal/Body", 120);
    stage.StepSeconds(0.8F);
    stage.Picture("goal");
    stage.StepSeconds(1.5F);
    stage.Picture("celebration");
    stage.WaitFor("Curtain");
    stage.StepSeconds(0.2F);
    stage.Picture("curtain");
    stage.WaitFor("HalftimeCountdown/Body", 240);
    stage.StepSeconds(0.8F);
    stage.Picture("whistle");
    WatchToTheEnd(stage);
    // This is a copy, because the second half adds its own result and the first half's score and
    // report are still needed to set that half up.
    const HalfResult first = stage.results.back();
    // Used items are reported by their index in the team's list, not by their id: item 3001 stands
    // first and is therefore 0.
    EXPECT_THAT(first.UsedItems, ElementsAre(0));

    OpenTheHalftimeHighlights(stage);
    // The list has one row for a goal of either side, so a half that ended 2-1 gives three rows.
    EXPECT_EQ(stage.FindAll("HighlightRow").size(), first.Score1 + first.Score2);
    // The replay is watched twice to show that it can be started again. In both viewings Continue
    // must stay blocked at 0.55, 1.1 and 1.65 seconds.
    for (int viewing = 0; viewing < 2; ++viewing) {
        stage.Click("Replay");
        for (int picture = 0; picture < 3; ++picture) {
            stage.StepSeconds(0.55F);
            EXPECT_FALSE(stage.CanTouch("Continue"));
            stage.Picture("replay");
        }
    }
    stage.Click("Highlight/ManageTeam");
    stage.WaitFor("SetupTeam");
    stage.StepSeconds(0.5F);
    stage.Picture("half-time-team");
    stage.Click("BtnStartMatch");
    // The start button at half-time asks for the second half but does not play it here. The test
    // does that itself below, with the figures of the first half.
    ASSERT_EQ(stage.secondHalves.size(), 1);

    SimulationParam second = stage.NewHalf(2);
    // The reward page with its Collect button belongs to a win, so the first team starts the half
    // five goals better: 1-2 at half-time becomes 6-2.
    second.ScoreTeam1 = first.Score1 + 5;
    second.ScoreTeam2 = first.Score2;
    // The first half's report travels with the score, so that the second half goes on from it.
    second.TeamReports = first.Report;
    stage.Play(second);
    stage.SkipToTheEnd();
    const wire::RewardResult reward{.gold = 20, .silver = 1200};
    const HalfResult last = stage.results.back();
    // This is the server's verdict on the match. The scene has delivered its second result by now,
    // and Collect is pressed on the page that this answer opens.
    stage.game.receiver.OnEndGame.Invoke(0, last.Score1, last.Score2, reward, last.Report);
    stage.Click("Collect");
    stage.StepSeconds(0.5F);
    stage.Picture("result");
    stage.Click("Continue");
    EXPECT_EQ(stage.returnsToLobby, 1);
    // One result for each half, and a single return to the lobby from the one press on Continue.
    EXPECT_EQ(stage.results.size(), 2);
}

/// A first half at the highest speed, until the first goal shows.
void PlayFastToAGoal(MatchStage& stage) {
    // The speed must be stored before Play, since the match starts at the speed it finds in the
    // user data.
    stage.game.userData.SetGameSpeed(4);
    stage.Play(stage.NewHalf(1));
    stage.WaitFor("Goal/Body", 240);
}

// Compares the button's pixels during the flash and during the confetti with those after the goal.
// An effect drawn in front of the button would tint them.
TEST(MatchScene, TheGoalsFlashAndConfettiPassBehindTheSpeedButton) {
    MatchStage stage;
    PlayFastToAGoal(stage);
    stage.Step();
    const Ref<Texture> flash = stage.Picture("goal-flash");
    stage.StepSeconds(2.2F);
    const Ref<Texture> confetti = stage.Picture("goal-confetti");
    // The reference picture has to wait until the goal banner has gone, otherwise it would hold
    // the same effects as the pictures it is compared with.
    stage.StepUntil([&] { return !stage.Find("Goal/Body"); });
    const Ref<Texture> after = stage.Picture("goal-over");
    const Rect speed = ScreenBounds(*stage.Find("SpeedAdjust"));
    for (const auto& [name, during] : {std::pair{"flash", flash}, std::pair{"confetti", confetti}}) {
        int changed = 0;
        // The face of the button and its figure, inside its rounded corners.
        for (float u = 0.2F; u <= 0.8F; u += 0.05F) {
            for (float v = 0.2F; v <= 0.8F; v += 0.05F) {
                // Turns a share of the button into a screen pixel. With a left edge at 40 and a
                // width of 100, u = 0.2 gives x = 60.
                const Vec2 at = speed.min + speed.size * Vec2(u, v);
                const Color32 a = after->Pixel(static_cast<int>(at.x), static_cast<int>(at.y));
                const Color32 b = during->Pixel(static_cast<int>(at.x), static_cast<int>(at.y));
                // A sample counts as changed when its most different channel is off by more than
                // 24. From (200, 200, 200) to (200, 180, 170) the differences are 0, 20 and 30, so
                // it counts; a difference of exactly 24 does not.
                changed += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 24;
            }
        }
        EXPECT_EQ(changed, 0) << name;
    }
}

/// A press and its release, with no frame between them.
void Tap(Vec2 pixel) {
    InputFeed::PointerDown(Touch::MOUSE, pixel);
    InputFeed::PointerUp(Touch::MOUSE, pixel);
}

// Both taps must count however close they are, even when two presses and two releases arrive
// within one frame.
TEST(MatchScene, TwoQuickTapsOnTheSpeedWhileAGoalIsCelebratedBothCount) {
    MatchStage stage;
    PlayFastToAGoal(stage);
    const Rect button = ScreenBounds(*stage.Find("SpeedAdjust"));
    // Anywhere on the button's face, in the same frame or a few apart, while the flash, the shout and the
    // confetti pass over it.
    for (const auto& [share, gap] : {std::pair{Vec2(0.5F, 0.5F), 0},
                                     {Vec2(0.25F, 0.3F), 1},
                                     {Vec2(0.75F, 0.7F), 3},
                                     {Vec2(0.3F, 0.75F), 2},
                                     {Vec2(0.7F, 0.25F), 0}}) {
        const Vec2 at = button.min + (button.size * share);
        // Brings the speed back to 1 before a case. It stands at 4 after PlayFastToAGoal and after
        // a passed case, and one press leads from 4 to 1.
        while (stage.TextOf("SpeedAdjust/Text") != "1") {
            stage.ClickAt(at);
        }
        // The taps prove something only while the effects are still passing, so the test stops
        // here if the goal banner has gone.
        ASSERT_TRUE(stage.Find("Goal/Body"));
        Tap(at);
        // A gap of 0 steps no frame, which puts both taps into the same one.
        stage.Step(gap);
        Tap(at);
        // Each press and each release takes a frame of its own.
        stage.Step(6);
        // From 1 the first tap leads to 2 and the second to 4. A lost tap would leave 2 on the
        // button.
        EXPECT_EQ(stage.TextOf("SpeedAdjust/Text"), "4")
            << gap << " frames apart at " << at.x << ", " << at.y;
        EXPECT_EQ(stage.game.userData.GetGameSpeed(), 4);
    }
}

TEST(MatchScene, TheLoadingScreenBuildsFourteenNamedPlayersAndOnlyTheBadgesItIsGiven) {
    MatchStage stage;
    // The second team gets a badge and the first gets none. The missing one must stay empty and
    // must not keep the scene from loading.
    stage.Load(stage.NewHalf(1),
               SceneSimulationState::LoadConfig{.TeamBadge2 = Qen::Const::DEFAULT_ALIEN_BADGE});
    const SceneSimulationState& state = stage.scene->GetSceneState();
    EXPECT_FALSE(state.MyTeam.Badge);
    EXPECT_TRUE(state.Opponent.Badge);
    for (const auto& [team, models] : {std::pair{0, &state.MyTeamModel}, std::pair{1, &state.OppTeamModel}}) {
        for (int index = 0; index < Qen::Const::MAX_PLAYER; ++index) {
            const Handle<PlayerModel>& model = models->at(index);
            ASSERT_TRUE(model);
            // Players are numbered from 1 and teams from 0: index 0 of the second team is
            // "Cat01(1)".
            EXPECT_EQ(model->GetNode().name, fmt::format("Cat0{}({})", index + 1, team));
        }
    }
    EXPECT_NE(state.MyTeamModel[0], state.OppTeamModel[0]);
    stage.StepSeconds(2);
    stage.Picture("intro without the first badge");
}

TEST(MatchScene, KicksTacklesGoalsAndTheWhistleAreHeard) {
    using Sfx = SoundFxPlayerEx::SfxSoundType;
    MatchStage stage;
    PlayFastToAGoal(stage);
    EXPECT_THAT(stage.sounds, Contains(Sfx::BallKick));
    EXPECT_THAT(stage.sounds, Contains(Sfx::BallTackle));
    // At the moment the goal banner shows, the goal must be the latest sound, so nothing may be
    // played between the two.
    EXPECT_EQ(stage.sounds.back(), Sfx::BallGoal);

    WatchToTheEnd(stage);
    const auto heard = [&](Sfx sound) {
        // Gives the position of the first time a sound was played, so comparing two positions
        // compares when they were first heard.
        return std::ranges::find(stage.sounds, sound) - stage.sounds.begin();
    };
    EXPECT_LT(heard(Sfx::BallGoal), heard(Sfx::FadeIn));
    EXPECT_LT(heard(Sfx::FadeIn), heard(Sfx::FadeOut));
    EXPECT_THAT(stage.sounds, Contains(Sfx::HalfGame));
    // This was a first half, so the half-time whistle belongs to it and the full-time one does
    // not.
    EXPECT_THAT(stage.sounds, Not(Contains(Sfx::EndGame)));
}

TEST(MatchScene, EachHalfEndsWithItsWhistleAndOnlyTheFirstWithTheCountdownBanner) {
    using Sfx = SoundFxPlayerEx::SfxSoundType;
    for (const uint32_t half : {1U, 2U}) {
        SCOPED_TRACE(half);
        MatchStage stage;
        stage.Play(stage.NewHalf(half));
        stage.scene->Skip();
        stage.StepSeconds(1.5F);
        // The whistle comes before the result: 1.5 seconds after the skip it has been heard, while
        // the result is still held back.
        EXPECT_TRUE(stage.results.empty());
        EXPECT_EQ(stage.sounds.back(), half == 1 ? Sfx::HalfGame : Sfx::EndGame);
        bool bannerShown = false;
        stage.StepUntil([&] {
            // The banner may have gone by the time the result arrives, so the flag keeps any
            // sighting made while stepping.
            bannerShown |= static_cast<bool>(stage.Find("HalftimeCountdown/Body"));
            return !stage.results.empty();
        });
        EXPECT_EQ(bannerShown, half == 1);
        // A few more seconds must not deliver the same half a second time.
        stage.StepSeconds(3);
        EXPECT_EQ(stage.results.size(), 1);
    }
}

// After a goal the match normally fades to a curtain and kicks off again. If the half ends during
// the celebration, that return must be dropped, or a kick-off would follow the final whistle.
TEST(MatchScene, AGoalCelebratedPastTheEndOfTheHalfLeadsToNoKickOff) {
    using Sfx = SoundFxPlayerEx::SfxSoundType;
    MatchStage stage;
    PlayFastToAGoal(stage);
    stage.scene->Skip();
    // Waits two seconds longer than the celebration lasts, so a kick-off still pending would have
    // shown itself by its fade or its curtain.
    stage.StepSeconds(SceneSimulation::CELEBRATE_COUNTDOWN + 2);
    EXPECT_THAT(stage.sounds, Not(Contains(Sfx::FadeIn)));
    EXPECT_FALSE(stage.Find("Curtain"));
    EXPECT_EQ(stage.results.size(), 1);
}

TEST(MatchScene, TheDemoMatchWaitsForTheTutorialToKickOff) {
    MatchStage stage;
    SimulationParam half = stage.NewHalf(1);
    // In this mode loading does not lead on to a kick-off. After 8 seconds the clock still stands
    // at the tick it was given, 4000, and no start banner has come up.
    half.Mode = SimulationMode::Demo;
    half.Tick = 4000;
    stage.Load(half);
    stage.StepSeconds(8);
    EXPECT_FALSE(stage.IsPlaying());
    EXPECT_EQ(stage.Tick(), 4000);
    EXPECT_FALSE(stage.Find("StartGame/Body"));

    // The tutorial's part is played by this call. From here the match starts and counts on from
    // 4000, not from zero.
    stage.scene->Kickoff(0);
    stage.StepUntil([&] { return stage.IsPlaying(); }, 8);
    stage.StepSeconds(1);
    EXPECT_GT(stage.Tick(), 4000);
}

// The receiver is taken by value, so the routine owns it while it waits. A reference to the
// caller's function could be gone when the second is over.
Routine AnswerLate(SoundCache::Receiver loaded) {
    co_await RealSeconds(1);
    loaded(nullptr);
}

// The match's looping sounds are waited for while it loads: whatever becomes of them, the match comes.
TEST(MatchScene, ItLoadsWhenItsLoopingSoundsAreLateMissingOrHaveNoGroup) {
    enum class Trouble { Late, Missing, NoGroup };
    for (const Trouble trouble : {Trouble::Late, Trouble::Missing, Trouble::NoGroup}) {
        SCOPED_TRACE(static_cast<int>(trouble));
        MatchStage stage;
        // The sounds have to be replaced before Play, because they are requested while the match
        // loads.
        if (trouble == Trouble::NoGroup) {
            stage.log.Allow("mixer not have");
            // A mixer built from an empty tree has no groups to offer. The message about that is
            // allowed in the log, so it does not fail the test.
            SoundController::Setup(std::make_shared<AudioMixer>(DataTree()), "");
        } else {
            SoundCache::Setup([trouble](const std::string&, SoundCache::Receiver loaded) {
                // Both of these cases end with no clip at all. They differ in when the loader
                // hears of it: a second later, or during the request itself.
                if (trouble == Trouble::Late) {
                    StartRoutine(Owner::Forever(), AnswerLate(std::move(loaded)));
                } else {
                    loaded(nullptr);
                }
            });
        }
        stage.Play(stage.NewHalf(1));
        // A clock past tick 10 shows that loading has finished and that play is moving, not merely
        // that the scene exists.
        stage.StepUntil([&] { return stage.Tick() > 10; });
    }
}

TEST(MatchScene, TheBusiestScreensInJapanese) {
    MatchStage stage(Language::ja);
    stage.Load(stage.NewHalf(1));
    stage.StepSeconds(2);
    stage.Picture("intro");
    stage.StepUntil([&] { return stage.IsPlaying(); });
    stage.Click("MatchItem_3001");
    stage.StepSeconds(0.8F);
    stage.Picture("item");
    EXPECT_TRUE(stage.scene->GetSceneState().MyTeam.Items[0].IsUsed);

    LookAtThePlanAndPlayOn(stage);
    stage.Click("Setting");
    stage.WaitFor("SettingInSimu");
    stage.StepSeconds(0.5F);
    stage.Picture("settings");
    stage.Click("CloseButton");

    stage.SkipToTheEnd();
    stage.ReplyHalftime();
    stage.StepSeconds(0.5F);
    stage.Picture("half-time");
    // The label is looked up in the database instead of being written here, so the check follows
    // the chosen language.
    EXPECT_TRUE(stage.Shows(stage.game.database.GetText("start_second_half")));
    stage.Click("MatchReport/OtherPage");
    stage.WaitFor("Highlight");
    stage.StepSeconds(0.5F);
    stage.Picture("highlights");

    int confirmed = 0;
    // The window is opened directly, without a match behind the answer, to check that one press on
    // Confirm calls the callback once.
    stage.Open<UIGiveup>("Giveup")->Setup([&] { ++confirmed; });
    stage.StepSeconds(0.5F);
    stage.Picture("give-up");
    stage.Click("Confirm");
    EXPECT_EQ(confirmed, 1);
}

// Left alone, the half-time report of a story stage starts the second half after a timeout.
// Opening the highlights cancels that for good, and the demo stage has no such countdown.
TEST(MatchScene, TheSecondHalfStartsByItselfUnlessThePlayerLooksAround) {
    struct Case {
        uint32_t stage;
        bool opensHighlights;
        std::size_t starts;
    };
    for (const Case& each : {Case{MatchStage::STORY_STAGE, false, 1}, Case{MatchStage::STORY_STAGE, true, 0},
                             Case{Qen::Const::DEMO_STAGE, false, 0}}) {
        MatchStage stage;
        stage.Play(stage.NewHalf(1));
        stage.SkipToTheEnd();
        stage.ReplyHalftime(each.stage);
        if (each.opensHighlights) {
            // The player ends up on the report again, so the screen is the one of the first case
            // and just the cancelled countdown differs.
            stage.Click("MatchReport/OtherPage");
            stage.Click("Highlight/OtherPage");
            stage.WaitFor("MatchReport");
        }
        EXPECT_EQ(static_cast<bool>(stage.Find("AutoContinue")), each.starts == 1);
        // One second past the timeout, a countdown that was merely hidden would have started the
        // half by now.
        stage.StepSeconds(SceneSimulation::NEXT_HALF_AUTO_TIMEOUT + 1);
        EXPECT_EQ(stage.secondHalves.size(), each.starts);
    }
}

// What the player picks in the half-time team stays picked while they look at the other windows.
TEST(MatchScene, AHalftimeChangeStartsTheSecondHalfFromWhicheverWindowThePlayerLeavesBy) {
    MatchStage stage(Language::th);
    // The highlights need a goal to list, so the half is played to one at speed 4 and then watched
    // to its end instead of being skipped.
    stage.game.userData.SetGameSpeed(4);
    stage.Play(stage.NewHalf(1));
    stage.WaitFor("Goal/Body", 240);
    WatchToTheEnd(stage);
    OpenTheHalftimeHighlights(stage);
    EXPECT_FALSE(stage.FindAll("HighlightRow").empty());
    stage.Click("Highlight/OtherPage");
    stage.WaitFor("MatchReport");

    stage.Click("MatchReport/ManageTeam");
    stage.WaitFor("SetupTeam");
    stage.DragOnto("Cat_1", "Cat_2");
    // Leaves by the back button and not by BtnStartMatch, so the changed order has to outlive the
    // team window.
    stage.Click("HeaderBackBtn");
    stage.WaitFor("MatchReport");
    EXPECT_FALSE(stage.Find("AutoContinue"));
    stage.Click("MatchReport/Continue");
    ASSERT_EQ(stage.secondHalves.size(), 1);
    // Dragging Cat_1 onto Cat_2 swaps the entries at 1 and 2: 0, 1, 2 becomes 0, 2, 1, and the
    // other four stay.
    EXPECT_EQ(stage.secondHalves[0].Players, (std::vector<uint32_t>{0, 2, 1, 3, 4, 5, 6}));
}

// A win sounds and is rewarded once, however often its figures are opened; a draw sounds like a loss.
TEST(MatchScene, OnlyAWinIsRewardedAndOnlyOnce) {
    struct Case {
        uint32_t score1;
        uint32_t score2;
        const char* page;
        const char* sound;
        bool rewarded;
    };
    for (const Case& each : {Case{3, 1, "Outcome/Win", "sfx/match_win", true},
                             Case{2, 2, "Outcome/Draw", "sfx/match_lose", false},
                             Case{0, 1, "Outcome/Loss", "sfx/match_lose", false}}) {
        SCOPED_TRACE(each.page);
        MatchStage stage;
        stage.Play(stage.NewHalf(2));
        stage.SkipToTheEnd();
        // The page, the sound and the reward follow the score in this answer, whatever score the
        // skipped half produced.
        stage.game.receiver.OnEndGame.Invoke(0, each.score1, each.score2, {.gold = 20},
                                             stage.results.back().Report);
        EXPECT_TRUE(IsSounding(each.sound));
        // The other tune is checked as well, because playing both would satisfy the check above.
        EXPECT_FALSE(IsSounding(each.rewarded ? "sfx/match_lose" : "sfx/match_win"));
        stage.WaitFor("MatchReport");
        stage.StepSeconds(0.5F);
        EXPECT_TRUE(stage.Find(each.page));
        EXPECT_EQ(static_cast<bool>(stage.Find("GetRewardTemplate")), each.rewarded);
        if (each.rewarded) {
            stage.Click("Collect");
            stage.WaitUntilGone("GetRewardTemplate");
        }

        // Goes to the goals and back, which opens the report a second time. A reward already
        // collected must not be offered again.
        stage.Click("MatchReport/OtherPage");
        stage.WaitFor("Highlight");
        stage.StepSeconds(0.5F);
        stage.Picture("full-time-goals");
        // At half-time this window leads to the team. After the match there is nothing left to
        // line up.
        EXPECT_FALSE(stage.Find("Highlight/ManageTeam"));
        stage.Click("Highlight/OtherPage");
        stage.WaitFor("MatchReport");
        stage.StepSeconds(0.5F);
        EXPECT_FALSE(stage.Find("GetRewardTemplate"));
        stage.Click("MatchReport/Continue");
        EXPECT_EQ(stage.returnsToLobby, 1);
    }
}

TEST(MatchScene, SettingsPauseAndAGiveUpPausesForGood) {
    MatchStage stage(Language::th);
    stage.Play(stage.NewHalf(2));
    // Held by reference, so the checks below read the match's current state.
    const MatchController& match = stage.scene->GetMatchController();

    // Sending the game to the background opens the settings without a press, and the open window
    // pauses the match.
    World::Current().NotifyBackground(true);
    stage.WaitFor("SettingInSimu");
    EXPECT_TRUE(match.IsPaused());
    const bool wasMute = stage.game.userData.GetMusicMute();
    stage.Click("Music/Mute");
    EXPECT_NE(stage.game.userData.GetMusicMute(), wasMute);
    stage.Picture("settings");
    stage.Click("CloseButton");
    EXPECT_FALSE(match.IsPaused());

    // Giving up twice must reach the game once. The refusal text is expected afterwards, and the
    // match stays paused although the settings window has closed.
    for (int attempt = 0; attempt < 2; ++attempt) {
        stage.Click("Setting");
        stage.Click("Giveup");
        stage.WaitUntilGone("SettingInSimu");
    }
    stage.Step(3);
    EXPECT_TRUE(stage.Shows(stage.game.database.GetText("cant_giveup")));
    EXPECT_EQ(stage.giveups, 1);
    EXPECT_TRUE(match.IsPaused());
}

TEST(MatchScene, ASettingsWindowWithoutItsControlsLeavesTheMatchRunning) {
    MatchStage stage;
    // Replaces the window by a bare canvas. Without a close button a pause could not be ended, so
    // the match must run on behind it.
    stage.AddAsset("Prefabs/SettingInSimu", "Canvas:");
    stage.Play(stage.NewHalf(2));
    stage.Click("Setting");
    stage.WaitFor("SettingInSimu");
    const uint32_t tick = stage.Tick();
    stage.StepSeconds(0.5F);
    EXPECT_FALSE(stage.scene->GetMatchController().IsPaused());
    EXPECT_GT(stage.Tick(), tick);
}

TEST(MatchScene, TheDemoMatchCannotBeGivenUp) {
    MatchStage stage;
    SimulationParam half = stage.NewHalf(2);
    // The missing give-up button hangs on this flag. The mode stays as NewHalf set it, so the
    // match kicks off without the tutorial.
    half.IsDemoMatch = true;
    stage.Load(half);
    stage.Click("Setting");
    stage.WaitFor("SettingInSimu");
    EXPECT_FALSE(stage.Find("Giveup"));
}

TEST(MatchScene, ATapSkipsTheIntroAndItemsTakeTurns) {
    MatchStage stage(Language::th);
    stage.Resize({960, 720});
    stage.Load(stage.NewHalf(1));
    stage.StepSeconds(1.8F);
    stage.Picture("intro");
    stage.Click("StartGame/Body");
    // The limit of 0.2 seconds is what proves the skip: the intro left to itself must not be what
    // brings the countdown.
    stage.WaitFor("KickoffCountdown/Body", 0.2F);
    stage.StepSeconds(2);
    stage.Picture("kick-off");
    stage.StepUntil([&] { return stage.IsPlaying(); }, 1);

    const auto& items = stage.scene->GetSceneState().MyTeam.Items;
    const auto second = stage.Find("MatchItem_3005")->GetComponent<ButtonManager>();
    stage.Click("MatchItem_3001");
    stage.StepSeconds(0.6F);
    stage.Picture("item");
    EXPECT_TRUE(items[0].IsUsed);
    // While one item is being shown, the other button must be blocked, or two effects would
    // overlap.
    EXPECT_FALSE(second->IsInteractable());
    EXPECT_FALSE(stage.Find("KickoffCountdown/Body"));

    stage.WaitUntilGone("MatchItem_3001");
    // The block outlasts the first item's button, so the test waits for the second button itself
    // before pressing it.
    EXPECT_FALSE(second->IsInteractable());
    stage.StepUntil([&] { return second->IsInteractable(); });
    stage.Click("MatchItem_3005");
    stage.StepUntil([&] { return items[1].IsUsed; });
    stage.SkipToTheEnd();
    // Indexes in order of use: 3001 is item 0 and 3005 is item 1.
    EXPECT_THAT(stage.results.back().UsedItems, ElementsAre(0, 1));
}

TEST(MatchScene, WithoutItemsTheRowSaysSoAndTheClockShowsWholeMinutes) {
    MatchStage stage(Language::ja);
    SimulationParam half = stage.NewHalf(1);
    half.MyTeam.Items.clear();
    stage.Play(half);
    EXPECT_TRUE(stage.Find("NoItem"));
    EXPECT_EQ(stage.Find("Slots")->ChildCount(), 0);

    stage.Picture("no-items");

    const auto scoreline = stage.Find("Scoreline")->GetComponent<UIScoreline>();
    // The cases fit 200 ticks to a minute, rounded down: 1999 / 200 is 9.995 and shows 9, 2000
    // shows 10, and 5999 / 200 is 29.995 and shows 29.
    for (const auto& [half, tick, clock] : {std::tuple{1U, 1999U, "1st 9'"}, std::tuple{1U, 2000U, "1st 10'"},
                                            std::tuple{2U, 5999U, "2nd 29'"}}) {
        scoreline->UpdateTime(half, tick);
        EXPECT_EQ(stage.TextOf("Scoreline/Time"), clock);
    }
}

TEST(MatchScene, TheSpeedCyclesAndIsKept) {
    MatchStage stage;
    stage.game.userData.SetGameSpeed(2);
    stage.Play(stage.NewHalf(2));
    // Starting from the stored 2, the button leads to 4, then 1, then 2 again. The stored value,
    // the running match and the label must agree after a press.
    for (const int speed : {4, 1, 2}) {
        stage.Click("SpeedAdjust");
        EXPECT_EQ(stage.game.userData.GetGameSpeed(), speed);
        EXPECT_EQ(stage.scene->GetMatchController().Speed(), speed);
        EXPECT_EQ(stage.TextOf("SpeedAdjust"), std::to_string(speed));
    }
}

TEST(MatchScene, APlanKeepsTheKeeperInGoalAndNeedsKnownIds) {
    MatchStage stage;
    stage.Play(stage.NewHalf(2));
    // The reference follows the live team while the copy below keeps the state from before the
    // plans.
    const wire::InGameTeam& team = stage.scene->GetSceneState().MyTeam.InGameTeam;
    const wire::InGameTeam before = team;

    stage.log.Expect("Not found formation id: 999");
    // The order in this call is valid, so an unchanged team shows that an unknown formation
    // rejects the whole plan.
    stage.scene->ChangePlan(999, {}, {0, 2, 1, 3, 4, 5, 6});
    EXPECT_EQ(team, before);

    const uint32_t known = stage.game.database.GetTeamInstructionDict().begin()->first;
    stage.log.Expect("Not found instruction id: 999");
    // One known instruction beside an unknown one is not taken over either.
    stage.scene->ChangePlan(2, {known, 999}, {0, 2, 1, 3, 4, 5, 6});
    EXPECT_EQ(team, before);

    stage.log.Expect("cannot swap gk");
    // Index 0 is the keeper's place. This order would give it to player 1, so the players stay
    // where they were.
    stage.scene->ChangePlan(2, {}, {1, 0, 2, 3, 4, 5, 6});
    EXPECT_EQ(team.players, before.players);
    // An order that is no order at all is the usual one too, and loses nobody.
    for (const std::vector<uint32_t>& order :
         {std::vector<uint32_t>{}, std::vector<uint32_t>{0, 1, 1, 3, 4, 5, 6}}) {
        // The second order names 1 twice and leaves out 2. The players keep their places, yet the
        // rest of the plan is still applied, as the instruction shows.
        stage.scene->ChangePlan(2, {known}, order);
        EXPECT_EQ(team.players, before.players);
        EXPECT_EQ(team.instruction, std::vector<uint32_t>{known});
    }

    stage.scene->ChangePlan(2, {}, {0, 2, 3, 1, 4, 5, 6});
    // An entry names the former place of the player who moves in: the order has 2 at place 1, so
    // the player from place 2 now stands there.
    EXPECT_EQ(team.players[1], before.players[2]);
    stage.SkipToTheEnd();
    EXPECT_EQ(stage.results.back().Formation, 2);
}

TEST(MatchScene, AnUnreadableReportStillLeadsBackToTheLobby) {
    MatchStage stage(Language::th);
    stage.Resize({1680, 720});
    stage.Play(stage.NewHalf(2));
    stage.SkipToTheEnd();
    stage.log.Expect("Cannot load match report raw data");
    stage.log.Expect("Cannot load team report");
    // The report text breaks off in the middle of a list. The windows must still open with neutral
    // figures, 50% possession and an empty goal list, so the player can leave.
    stage.game.receiver.OnEndGame.Invoke(0, 2, 2, {}, "[[1, 2");
    stage.WaitFor("MatchReport");
    stage.StepSeconds(0.5F);
    stage.Picture("draw");
    EXPECT_FALSE(stage.Find("GetRewardTemplate"));
    EXPECT_EQ(stage.TextOf("Possession/Left/Text"), "50%");
    stage.Click("MatchReport/OtherPage");
    stage.WaitFor("Highlight/Empty");
    stage.StepSeconds(0.5F);
    stage.Picture("no-goals");
    stage.Click("Continue");
    EXPECT_EQ(stage.returnsToLobby, 1);
}

}  // namespace
}  // namespace qf
