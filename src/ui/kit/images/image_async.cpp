/*
 * Puts a sprite into the image beside it once a loader delivers it. When the sprite takes too
 * long, the image is faded out, `OnLoading` is raised, and a sprite that comes then waits until
 * the hold ends or the component is disabled. `Apply` shows the sprite and raises `OnLoaded`, on
 * which the indicator goes.
 */
#include "ui/kit/images/image_async.h"

#include <utility>

namespace qf {

namespace {

constexpr float SECONDS_UNTIL_LOADING_STATE = 100;
constexpr float HOLD_SECONDS = 500;
constexpr float FADE_SECONDS = 1;

}  // namespace

QF_COMPONENT(ImageAsync);
QF_COMPONENT(ImageAsyncLoading);

void ImageAsync::LoadImageAsync(const SpriteLoader& action) {
    pending.Stop();
    // Ends the guard of the previous request, so a late answer to it cannot replace the newer
    // sprite.
    latestRequest.Renew();
    onSpriteLoaded = nullptr;
    // On an inactive node no timer is started: the loading state is announced at once, without a
    // hold.
    if (GetNode().IsActive()) {
        pending = StartRoutine(ShowLoadingLater());
    } else {
        OnLoading.Invoke();
    }
    const auto receive = [this](const Ref<Sprite>& sprite) {
        if (blockLoaded) {
            onSpriteLoaded = [this, sprite] { Apply(sprite); };
        } else {
            Apply(sprite);
        }
    };
    CallIfSet(action, Guard(latestRequest.Guard(receive)));
}

Routine ImageAsync::ShowLoadingLater() {
    co_await Seconds(SECONDS_UNTIL_LOADING_STATE);
    blockLoaded = true;
    GetComponent<Image>()->CrossFadeAlpha(0, 0, false);
    OnLoading.Invoke();
    StartRoutine(HoldBack());
}

Routine ImageAsync::HoldBack() {
    co_await Seconds(HOLD_SECONDS);
    EndHold();
}

void ImageAsync::EndHold() {
    blockLoaded = false;
    // Emptied before the call, so a waiting sprite is applied only once; with none waiting,
    // nothing happens.
    CallIfSet(std::exchange(onSpriteLoaded, nullptr));
}

void ImageAsync::Apply(Ref<Sprite> sprite) {
    // A sprite that comes before the timer runs out stops it, so a quick load does not blank the
    // image.
    pending.Stop();
    const Handle<Image> image = GetComponent<Image>();
    image->sprite = std::move(sprite);
    image->CrossFadeAlpha(1, FADE_SECONDS, false);
    OnLoaded.Invoke();
}

void ImageAsyncLoading::Describe(Fields& fields) {
    fields("loadingShowTemplate", loadingShowTemplate);
}

void ImageAsyncLoading::OnCreated() {
    const Handle<ImageAsync> image = GetComponent<ImageAsync>();
    image->OnLoading.Add(this, [this] {
        // A new request can raise `OnLoading` again before any `OnLoaded`; the check keeps it to
        // one indicator.
        if (!loadingShow) {
            loadingShow = loadingShowTemplate.Instantiate(GetNode());
        }
    });
    image->OnLoaded.Add(this, [this] {
        if (const Handle<Node> shown = std::exchange(loadingShow, nullptr)) {
            shown->Destroy();
        }
    });
}

}  // namespace qf
