/// Background music: an optional intro, then a loop, faded in and out.
#pragma once

#include <string_view>

#include "engine/audio/audio_source.h"

namespace qf {

class BGMPlayer : public Component {
public:
    enum class FadeType { In, Out };

    /// Music that is still playing is faded out first. `action` runs when the new one has faded in.
    void PlayBGM(Ref<AudioClip> head, Ref<AudioClip> body, Action action = {});
    void StopBGM(Action action = {});

    void FadeInBGM(Action action = {}) { StartRoutine(FadeBGM(FadeType::In, std::move(action))); }
    void FadeOutBGM(Action action = {}) { StartRoutine(FadeBGM(FadeType::Out, std::move(action))); }

    bool CheckPlayingBGM(const Ref<AudioClip>& clip) const { return CheckPlayingBGM(clip, clip); }
    bool CheckPlayingBGM(const Ref<AudioClip>& head, const Ref<AudioClip>& body) const {
        return audioClipHead == head || audioClipBody == body;
    }

private:
    void OnCreated() override;

    void PlayClip(Ref<AudioClip> clip, bool loop);
    Routine PlayBodyAfterIntro();
    Routine FadeBGM(FadeType fade, Action action);

    Handle<AudioSource> source;
    Ref<AudioClip> audioClipHead;
    Ref<AudioClip> audioClipBody;
    RoutineHandle introWait;
};

/// Keeps one piece of music playing across scenes, and cross-fades when it changes.
namespace BGMPlayerHelper {

inline constexpr std::string_view BGMPlayerPath = "Prefabs/BGMPlayer";
inline constexpr std::string_view BGMPlayerName = "BGMPlayer";

/// Music that is playing already is left alone; no `body` stops the music.
void PlayBGM(Ref<AudioClip> body);
void PlayBGM(Ref<AudioClip> head, Ref<AudioClip> body);
void StopBGM();

Handle<Node> GetBGMPlayer();
Handle<Node> NewBGMPlayer();

}  // namespace BGMPlayerHelper
}  // namespace qf
