/*
 * Plays background music with one player node for each piece. To change the music, the helper
 * renames the current node and lets it fade out while a fresh node under the usual name fades in.
 * Inside a player, routines drive the fades and the step from intro to loop.
 */
#include "ui/sound/bgm_player.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace qf {
namespace {

constexpr float LINGER_SECONDS = 0.5F;

Routine DestroySoon(Handle<Node> node) {
    co_await Seconds(LINGER_SECONDS);
    node->Destroy();
}

}  // namespace

QF_COMPONENT(BGMPlayer);

// Without an AudioSource this returns at once and `action` never runs.
void BGMPlayer::PlayBGM(Ref<AudioClip> head, Ref<AudioClip> body, Action action) {
    if (!source) {
        return;
    }
    // A clip on the source marks the player as busy. StopBGM clears it before it runs its action,
    // so the repeated call gets past this check.
    if (source->clip) {
        StopBGM([this, head, body, action] { PlayBGM(head, body, action); });
        return;
    }

    audioClipHead = std::move(head);
    audioClipBody = std::move(body);
    if (audioClipHead) {
        PlayClip(audioClipHead, false);
        introWait = StartRoutine(PlayBodyAfterIntro());
    } else {
        PlayClip(audioClipBody, true);
    }
    FadeInBGM(std::move(action));
}

void BGMPlayer::StopBGM(Action action) {
    if (!source) {
        return;
    }
    // Must come before the source stops, or PlayBodyAfterIntro would take the silence for the end
    // of the intro and start the loop.
    introWait.Stop();
    FadeOutBGM([this, action = std::move(action)] {
        source->Stop();
        source->clip = nullptr;
        audioClipHead = nullptr;
        audioClipBody = nullptr;
        CallIfSet(action);
    });
}

void BGMPlayer::OnCreated() {
    source = GetComponent<AudioSource>();
    if (source) {
        source->volume = 0;
    }
}

void BGMPlayer::PlayClip(Ref<AudioClip> clip, bool loop) {
    source->clip = std::move(clip);
    source->loop = loop;
    source->Play();
}

Routine BGMPlayer::PlayBodyAfterIntro() {
    do {
        co_await EndOfFrame();
    } while (source->IsPlaying());
    PlayClip(audioClipBody, true);
}

Routine BGMPlayer::FadeBGM(FadeType fade, Action action) {
    // Turns a volume into the progress of the fade and back again. A fade-out from volume 0.25
    // starts at 0.75 and so takes a quarter of the time of a full one.
    const auto along = [fade](float value) { return fade == FadeType::In ? value : 1 - value; };

    // Of two fades at once, the later one writes last and so is the one that is heard.
    float counter = along(source->volume);
    for (co_await EndOfFrame(); counter < 1; co_await EndOfFrame()) {
        counter = std::min(counter + Time::Delta(), 1.0F);
        source->volume = along(counter);
    }
    CallIfSet(action);
}

void BGMPlayerHelper::PlayBGM(Ref<AudioClip> body) {
    PlayBGM(nullptr, std::move(body));
}

void BGMPlayerHelper::PlayBGM(Ref<AudioClip> head, Ref<AudioClip> body) {
    if (!body) {
        StopBGM();
        return;
    }
    const Handle<BGMPlayer> current = NodeOrComponent<BGMPlayer>(GetBGMPlayer().Get());
    // Without a head only the one-clip check will do, because a null head would equal the null
    // head of whatever plays without an intro.
    if (current && (head ? current->CheckPlayingBGM(head, body) : current->CheckPlayingBGM(body))) {
        return;
    }
    StopBGM();
    NewBGMPlayer()->GetComponent<BGMPlayer>()->PlayBGM(std::move(head), std::move(body));
}

void BGMPlayerHelper::StopBGM() {
    const Handle<Node> node = GetBGMPlayer();
    if (!node) {
        return;
    }
    const Handle<BGMPlayer> player = node->GetComponent<BGMPlayer>();
    if (!player) {
        node->DestroyNow();
        return;
    }
    // Frees the name, so that GetBGMPlayer finds the new player and not the one that is fading
    // out.
    node->name += "-old";
    player->StopBGM([node] { StartRoutine(node, DestroySoon(node)); });
}

Handle<Node> BGMPlayerHelper::GetBGMPlayer() {
    return World::Current().Find(BGMPlayerName);
}

Handle<Node> BGMPlayerHelper::NewBGMPlayer() {
    const Handle<Node> node = Instantiate(BGMPlayerPath);
    node->name = BGMPlayerName;
    node->MakePersistent();
    return node;
}

}  // namespace qf
