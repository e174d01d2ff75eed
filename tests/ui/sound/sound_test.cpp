/*
 * Runs the sound system in a simulated stage and checks which sources play, in which mixer group
 * and how loudly. The fixture replaces clip loading with a routine whose delay and success each
 * test can change. Tests then step the stage's time and compare the list of playing sources. Since
 * loads and fades advance only with those steps, the number of steps before an expectation
 * matters.
 */
#include <gmock/gmock.h>

#include "engine/canvas/selectable.h"
#include "tests/support/stage.h"
#include "ui/feedback/sound_volume_helper.h"
#include "ui/sound/animation_signal_receiver.h"
#include "ui/sound/bgm_player.h"
#include "ui/sound/sound_cache.h"
#include "ui/sound/sound_controller.h"
#include "ui/sound/sound_fx_components.h"
#include "ui/sound/sound_fx_player.h"

namespace qf {
namespace {

using SoundFxPlayerEx::ButtonSoundType;
using SoundFxPlayerEx::SfxSoundType;
using testing::ElementsAre;
using testing::IsEmpty;

Ref<AudioClip> ClipNamed(const std::string& name) {
    return Assets::Find<AudioClip>("sounds/" + name);
}

/// "Group key" for each source that is playing.
std::vector<std::string> Playing() {
    std::vector<std::string> playing;
    for (const Handle<AudioSource>& source : World::Current().FindComponents<AudioSource>()) {
        if (source->IsPlaying()) {
            playing.push_back(source->group + " " + source->clip->Key());
        }
    }
    return playing;
}

class SoundTest : public testing::Test {
protected:
    // The members are built before this body runs, so the stage already exists when the mixer and
    // the loader are set up. The loader captures `this`, which lets a test change the delay or the
    // outcome between two sounds.
    SoundTest() {
        SoundController::Setup(AudioMixer::Main(), "MasterVolume");
        SoundCache::Setup([this](const std::string& name, SoundCache::Receiver loaded) {
            StartRoutine(Owner::Forever(), Answer(name, std::move(loaded)));
        });
    }

    // Both parameters are taken by value because the routine outlives the call that started it,
    // and references could dangle after the wait. Whether a clip exists is decided after the
    // delay, not when it was requested.
    Routine Answer(std::string name, SoundCache::Receiver loaded) {
        co_await RealSeconds(loadSeconds);
        loaded(hasClips ? ClipNamed(name) : nullptr);
    }

    // The callback writes to a local variable, so the helper keeps stepping until a source has
    // arrived and returns only then. It relies on a source being handed over even when no sound
    // can be played.
    Handle<AudioSource> PrepareLoop() {
        Handle<AudioSource> received;
        SoundFxPlayerEx::PlaySfx(SfxSoundType::BallWalk, true,
                                 [&](Handle<AudioSource> source) { received = source; });
        stage.StepUntil([&] { return static_cast<bool>(received); });
        return received;
    }

    Stage stage;
    float loadSeconds = 0;
    bool hasClips = true;
};

TEST_F(SoundTest, ThePlayersVolumesReachTheirOwnGroups) {
    const AudioMixer& mixer = *SoundController::Mixer();
    SoundVolumeHelper settings;
    settings.SetMusicVolume(50);
    settings.SetSoundVolume(100);
    // Half volume is 20 * log10(0.5) = -6.02 dB, which is also half the linear gain of the effects
    // at 100.
    EXPECT_NEAR(mixer.Level("MusicVolume").value(), -6.02, 0.01);
    EXPECT_NEAR(mixer.Gain("Music"), mixer.Gain("Sfx") / 2, 0.001);

    settings.SetSoundMute(true);
    // Muting sound must silence three groups at once and leave the music audible.
    EXPECT_EQ(mixer.Gain("Sfx") + mixer.Gain("Button") + mixer.Gain("Default"), 0);
    EXPECT_GT(mixer.Gain("Music"), 0);
}

TEST_F(SoundTest, EveryKindHasItsClipAndItsNodeGoesAfterwards) {
    SoundFxPlayerEx::Setup();
    stage.Step();
    SoundFxPlayerEx::PlaySfx(SfxSoundType::MatchTeam);
    SoundFxPlayerEx::PlayFxButton(ButtonSoundType::Back);
    EXPECT_THAT(Playing(), ElementsAre("Sfx sounds/sfx/match_team", "Button sounds/sfx/click3"));

    // Kinds are cast from 0 up to GainLevel, so a kind numbered above it would go untested.
    const int kinds = static_cast<int>(SfxSoundType::GainLevel) + 1;
    for (int kind = 0; kind < kinds; ++kind) {
        SoundFxPlayerEx::PlaySfx(static_cast<SfxSoundType>(kind));
    }
    // The two sounds started earlier are still playing and count too.
    EXPECT_EQ(std::ssize(Playing()), 2 + kinds);
    stage.StepSeconds(8);
    EXPECT_FALSE(stage.Find("SoundFx"));
}

TEST_F(SoundTest, ALateEffectIsDroppedButCached) {
    // The clip arrives 0.2 seconds after the request, too late for the effect to be played. The
    // second request is checked without a step in between, so its clip must come from the cache.
    loadSeconds = 0.2F;
    SoundFxPlayerEx::PlaySfx(SfxSoundType::MatchWin);
    stage.StepSeconds(1);
    EXPECT_THAT(Playing(), IsEmpty());
    SoundFxPlayerEx::PlaySfx(SfxSoundType::MatchWin);
    EXPECT_THAT(Playing(), ElementsAre("Sfx sounds/sfx/match_win"));
}

TEST_F(SoundTest, WhoeverWaitsForALoopAlwaysGetsASource) {
    // A source is due in every case, but it plays only if the clip is there in time. First there
    // is no clip, then it takes a second to load, and on the third call it is cached.
    hasClips = false;
    EXPECT_FALSE(PrepareLoop()->IsPlaying());

    hasClips = true;
    loadSeconds = 1;
    EXPECT_FALSE(PrepareLoop()->IsPlaying());
    EXPECT_TRUE(PrepareLoop()->IsPlaying());

    stage.log.Expect("mixer not have Sfx channel");
    // A mixer made from an empty tree has no Sfx group, so even the cached clip stays silent while
    // the waiting caller still gets its source.
    SoundController::Setup(std::make_shared<AudioMixer>(DataTree()), "");
    EXPECT_FALSE(PrepareLoop()->IsPlaying());
}

TEST_F(SoundTest, ALoopComponentPlaysWhileItIsShownAndNotAfterItWasStopped) {
    const Handle<Node> node = stage.Build("SoundFxPlayerLoop: {sound: sfx/furniture_purr, autoPlay: true}");
    const auto player = node->GetComponent<SoundFxPlayerLoop>();
    // Stopping before the first step must also cancel the automatic start that is still pending.
    player->Stop();
    stage.StepSeconds(1);
    EXPECT_THAT(Playing(), IsEmpty());

    // Showing the node again starts its own sound. The request for another one must not displace
    // it, so only the purr is expected.
    node->SetActive(false);
    node->SetActive(true);
    player->Play("sfx/furniture_eat");
    stage.StepSeconds(5);
    EXPECT_THAT(Playing(), ElementsAre("Sfx sounds/sfx/furniture_purr"));
}

TEST_F(SoundTest, MusicGoesFromIntroToLoopAndIsNotRestarted) {
    const Ref<AudioClip> intro = ClipNamed("bgm/bgm_opening_1");
    const Ref<AudioClip> body = ClipNamed("bgm/bgm_opening_2");
    BGMPlayerHelper::PlayBGM(intro, body);
    const Handle<Node> first = BGMPlayerHelper::GetBGMPlayer();
    // Stops 0.2 seconds before the intro ends. The later 0.4 seconds then cross the boundary and
    // land 0.2 seconds into the loop.
    stage.StepSeconds(intro->Length() - 0.2F);
    EXPECT_THAT(Playing(), ElementsAre("Music sounds/bgm/bgm_opening_1"));

    // Asking again for the same pair, or for the loop alone, must leave the running player as it
    // is, which the unchanged node confirms.
    BGMPlayerHelper::PlayBGM(intro, body);
    BGMPlayerHelper::PlayBGM(body);
    stage.StepSeconds(0.4F);
    EXPECT_THAT(Playing(), ElementsAre("Music sounds/bgm/bgm_opening_2"));
    EXPECT_EQ(BGMPlayerHelper::GetBGMPlayer(), first);
}

TEST_F(SoundTest, NewMusicCrossFadesEvenWithMusicThatIsStillFadingIn) {
    BGMPlayerHelper::PlayBGM(ClipNamed("bgm/bgm_opening_2"));
    const auto old = BGMPlayerHelper::GetBGMPlayer()->GetComponent<AudioSource>();
    // Nine steps lift the new music to about 0.3, so eighteen had lifted the old one to about 0.6.
    // It fades from that level down to 0.3 in nine steps, without first jumping to full volume.
    stage.Step(18);
    BGMPlayerHelper::PlayBGM(ClipNamed("bgm/bgm_simulation"));
    stage.Step(9);
    EXPECT_EQ(old->GetNode().name, "BGMPlayer-old");
    EXPECT_NEAR(old->volume, 0.3, 0.05);
    EXPECT_NEAR(BGMPlayerHelper::GetBGMPlayer()->GetComponent<AudioSource>()->volume, 0.3, 0.05);

    stage.StepSeconds(1);
    // The handle turns false once its source is destroyed, so the faded player must be gone and
    // not merely silent.
    EXPECT_FALSE(old);
    BGMPlayerHelper::PlayBGM(nullptr);
    stage.StepSeconds(2);
    EXPECT_FALSE(World::Current().FindComponent<BGMPlayer>());
}

TEST_F(SoundTest, ControlsSoundOnlyWhenTheyCanBeUsed) {
    SoundFxPlayerEx::Setup();
    stage.Build(R"(
        children:
          - {name: Ok, size: 200, Graphic: {}, Button: {}, SoundFxSelectable: {}}
          - {name: Tick, at: [300, 0], size: 200, Graphic: {}, Toggle: {}, SoundFxSelectable: {sound: negative}}
    )",
                stage.CanvasNode());

    stage.Click("Ok");
    EXPECT_THAT(Playing(), ElementsAre("Button sounds/sfx/click1"));
    stage.StepSeconds(1);
    // The point is kept so that the same spot can be clicked again after the toggle is disabled.
    // The one-second waits let the previous sound end, so the list shows only what the latest
    // click caused.
    const Vec2 tick = stage.Aim("Tick");
    stage.ClickAt(tick);
    EXPECT_THAT(Playing(), ElementsAre("Button sounds/sfx/click2"));

    stage.StepSeconds(1);
    stage.Find("Tick")->GetComponent<Selectable>()->SetInteractable(false);
    stage.ClickAt(tick);
    EXPECT_THAT(Playing(), IsEmpty());
}

TEST_F(SoundTest, ASkippedAnimationReportsAgainAtItsEndUnlessItIsDestroyed) {
    for (const bool isDestroyed : {false, true}) {
        const Handle<Node> node = stage.Build(R"(
            name: CutScene
            size: 400
            Graphic: {}
            AnimationSignalReceiver: {isSkippable: true}
            Timeline: {playOnEnable: true, clip: {events: [{time: 2, name: OnFinishAnimation}]}}
        )",
                                              stage.CanvasNode());
        int ends = 0;
        node->GetComponent<AnimationSignalReceiver>()->isDestroyed = isDestroyed;
        node->GetComponent<AnimationSignalReceiver>()->Setup([&] { ++ends; });

        // The click skips ahead and reports the first end. If the node survives, the event at 2
        // seconds reports another within the 3 seconds stepped, giving 2; a destroyed node stops
        // at 1.
        stage.Click(node);
        stage.StepSeconds(3);
        EXPECT_EQ(ends, isDestroyed ? 1 : 2);
        EXPECT_EQ(!node, isDestroyed);
    }
}

}  // namespace
}  // namespace qf
