/*
 * Fades an image by changing its alpha a step each frame, then runs an action. The names run
 * opposite ways: `SceneFadeDown` covers the screen, so it raises the alpha from 0 to 1, and
 * `SceneFadeUp` lowers it again.
 */
#include "core/loading/scene_fade.h"

#include "engine/base/clock.h"
#include "engine/canvas/image.h"
#include "engine/scene/template.h"

namespace qf {
namespace {

Routine FadeImage(Handle<Image> image, float from, float to, float fadeTime, Action action) {
    float elapsed = 0;
    // With a `fadeTime` of 0.5 and frames of 0.2 seconds, `elapsed` goes 0.2, 0.4, 0.6: three
    // steps. The wait comes before the check, so the last alpha gets its frame before `action`
    // runs.
    do {
        elapsed += Time::Delta();
        image->color.a = Lerp(from, to, Progress(elapsed, fadeTime));
        co_await EndOfFrame();
    } while (elapsed < fadeTime);
    CallIfSet(action);
}

template <class Fade>
Handle<Fade> NewFade(std::string_view key, Action action) {
    const Handle<Fade> fade = Instantiate(key)->GetComponent<Fade>();
    fade->SetCallback(std::move(action));
    return fade;
}

}  // namespace

QF_COMPONENT(SceneFadeDown);
QF_COMPONENT(SceneFadeUp);

void SceneFade::Describe(Fields& fields) {
    fields("image", image);
    fields("fadeTime", fadeTime);
}

void SceneFadeDown::Start() {
    // `callback` is read when the fade ends, so one set after `Start` still runs.
    StartRoutine(Utility::FadeUpImage(image, fadeTime, [this] { CallIfSet(callback); }));
}

void SceneFadeUp::StartFade() {
    StartRoutine(Utility::FadeDownImage(image, fadeTime, [this] {
        DestroyNode();
        CallIfSet(callback);
    }));
}

void Utility::NewSceneFadeDown(Action action) {
    NewFade<SceneFadeDown>("Prefabs/SceneFadeDown", std::move(action));
}

Handle<SceneFadeUp> Utility::NewSceneFadeUp(Action action) {
    return NewFade<SceneFadeUp>("Prefabs/SceneFadeUp", std::move(action));
}

Routine Utility::FadeUpImage(Handle<Image> image, float fadeTime, Action action) {
    return FadeImage(image, 0, 1, fadeTime, std::move(action));
}

Routine Utility::FadeDownImage(Handle<Image> image, float fadeTime, Action action) {
    return FadeImage(image, 1, 0, fadeTime, std::move(action));
}

}  // namespace qf
