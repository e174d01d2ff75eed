/// Shows the sprite of the latest request in the image beside it, with a loading state for slow ones.
#pragma once

#include "engine/scene/template.h"
#include "ui/kit/images/asset_loading.h"

namespace qf {

class ImageAsync : public Component {
public:
    void LoadImageAsync(const SpriteLoader& action);

    Event<> OnLoading;
    Event<> OnLoaded;

protected:
    void OnDisabled() override { EndHold(); }

private:
    Routine ShowLoadingLater();
    Routine HoldBack();
    void EndHold();
    void Apply(Ref<Sprite> sprite);

    Lifetime latestRequest;
    RoutineHandle pending;
    /// While set, an arriving sprite waits in `onSpriteLoaded`.
    bool blockLoaded = false;
    Action onSpriteLoaded;
};

/// Shows an indicator while the `ImageAsync` beside it is in its loading state.
class ImageAsyncLoading : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreated() override;

private:
    Template<> loadingShowTemplate;
    Handle<Node> loadingShow;
};

}  // namespace qf
