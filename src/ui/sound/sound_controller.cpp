/*
 * Keeps the mixer of the run and gives SoundVolumeHelper a setter that looks the mixer up at each
 * call. Without a mixer, volume changes do nothing and CheckChannel refuses every name.
 */
#include "ui/sound/sound_controller.h"

#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "ui/feedback/sound_volume_helper.h"

namespace qf::SoundController {
namespace {

struct State {
    Ref<AudioMixer> mixer;
    std::string masterChannel;
};

}  // namespace

void Setup(Ref<AudioMixer> mixer, std::string masterChannel) {
    // Stored first, so that the setter finds the new mixer from its first call on.
    RunState<State>() = {std::move(mixer), std::move(masterChannel)};
    SoundVolumeHelper::UseMixer(SetVolumeChannel);
}

const Ref<AudioMixer>& Mixer() {
    return RunState<State>().mixer;
}

bool CheckChannel(std::string_view channel) {
    const bool exists = Mixer() && Mixer()->HasGroup(channel);
    if (!exists) {
        Log::Error("mixer not have {} channel", channel);
    }
    return exists;
}

void SetVolumeChannel(std::string_view channel, float volume) {
    if (Mixer()) {
        Mixer()->SetLevel(channel, volume);
    }
}

}  // namespace qf::SoundController
