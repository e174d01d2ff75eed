/*
 * Plays one jingle through audio sources, first without a sound device and then on SDL's dummy
 * one, and checks the clips that sources play. Sources advance with the time that the stage steps.
 * SDL picks its driver when audio starts, so the variable is set before the device opens.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/audio/audio_source.h"
#include "tests/support/stage.h"

namespace qf {
namespace {

constexpr const char* JINGLE = "sounds/sfx/match_win";
constexpr int ALL_CHANNELS = -1;

TEST(AudioSource, KeepsTimeWithoutADevice) {
    Stage stage;
    setenv("SDL_AUDIODRIVER", "none", 1);
    EXPECT_FALSE(AudioDevice::Open());

    const Handle<AudioSource> source = AudioSource::Create(Assets::Get<AudioClip>(JINGLE), "Sfx");
    source->Play();
    // Pausing holds the position: after Length - 1, the 5 paused seconds count for nothing, 0.8
    // more leaves 0.2 to play, and another 0.4 passes the end.
    stage.StepSeconds(source->clip->Length() - 1);
    source->Pause();
    stage.StepSeconds(5);
    source->Play();
    stage.StepSeconds(0.8F);
    EXPECT_TRUE(source->IsPlaying());
    stage.StepSeconds(0.4F);
    EXPECT_FALSE(source->IsPlaying());

    source->loop = true;
    source->Play();
    stage.StepSeconds(10);
    EXPECT_TRUE(source->IsPlaying());
    source->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST(AudioSource, FollowsTheMixerOnADeviceAndOutlastsItsChannels) {
    Stage stage;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(AudioDevice::Open());
    const auto mixer =
        std::make_shared<AudioMixer>(DataTree::Parse("All: {level: -6.02, groups: {Sfx: {parameter: Fx}}}"));

    std::vector<Handle<AudioSource>> sources(40);
    for (Handle<AudioSource>& source : sources) {
        source = AudioSource::Create(Assets::Get<AudioClip>(JINGLE), "Sfx", mixer);
        source->loop = true;
        source->Play();
    }
    EXPECT_TRUE(sources.back()->IsPlaying());
    // A level of -6.02 dB is a factor of 0.5, so channel 0 has 64 of 128. A volume of -1 asks
    // without changing anything.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);

    mixer->SetLevel("Fx", -6.02F);
    sources.front()->volume = 0.5F;
    stage.Step();
    // Group, parameter and source each halve it: 128 * 0.5 * 0.5 * 0.5 = 16.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 8);

    for (std::size_t index = 1; index < sources.size(); ++index) {
        sources[index]->DestroyNode();
    }
    stage.Step();
    // With 39 of the 40 sources destroyed, a higher count would mean that a looping channel
    // outlived its source.
    EXPECT_EQ(Mix_Playing(ALL_CHANNELS), 1);
}

TEST(AudioClip, RefusesWhatIsNoSound) {
    Stage stage;
    EXPECT_ANY_THROW(AudioClip::FromAsset({"empty", ".ogg", ""}));
    EXPECT_ANY_THROW(AudioClip::FromAsset({"cut", ".ogg", Assets::Read(JINGLE)->bytes.substr(0, 100)}));
}

TEST(AudioClip, EverySoundOfTheGameDecodesWholeAndDoesNotClip) {
    Stage stage;
    int count = 0;
    for (const std::string& key : Assets::Keys()) {
        if (!key.starts_with("sounds/")) {
            continue;
        }
        const Ref<AudioClip> clip = Assets::Get<AudioClip>(key);
        const auto samples = clip->Samples();
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // Compared as int, because the negated lowest 16-bit sample, 32768, does not fit in 16
        // bits.
        EXPECT_LT(std::max<int>(-lowest, highest), 32000) << key;
        EXPECT_GT(highest, 500) << key;
        EXPECT_NEAR(samples.size() / AudioClip::CHANNELS, clip->Length() * AudioClip::SAMPLE_RATE, 2) << key;
        ++count;
    }
    // Without this the test would pass with no sounds found at all.
    EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace qf
