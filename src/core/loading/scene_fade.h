/// The full-screen covers that hide a change of scene.
#pragma once

#include "engine/scene/component.h"

namespace qf {

class Image;

class SceneFade : public Component {
public:
    void Describe(Fields& fields) override;

    void SetCallback(Action action) { callback = std::move(action); }

protected:
    Handle<Image> image;
    float fadeTime = 0.5F;
    Action callback;
};

/// Covers the screen by itself, and stays until its scene goes.
class SceneFadeDown : public SceneFade {
protected:
    void Start() override;
};

/// Opaque until it is started; then it uncovers the screen and removes itself.
class SceneFadeUp : public SceneFade {
public:
    void StartFade();
};

namespace Utility {

void NewSceneFadeDown(Action action);
Handle<SceneFadeUp> NewSceneFadeUp(Action action = {});

/// From transparent to opaque, and the other way; `action` may be unset.
Routine FadeUpImage(Handle<Image> image, float fadeTime, Action action = {});
Routine FadeDownImage(Handle<Image> image, float fadeTime, Action action = {});

}  // namespace Utility
}  // namespace qf
