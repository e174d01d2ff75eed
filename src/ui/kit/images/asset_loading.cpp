/*
 * Swaps a loading indicator for the content when a sprite is set or the component starts. A loader
 * is given `SetImage` as its callback, and the price button passes its loader on to its icon.
 * Parts that a template lacks are skipped.
 */
#include "ui/kit/images/asset_loading.h"

#include <utility>

namespace qf {

QF_COMPONENT(UIAssetLoading);
QF_COMPONENT(AssetLoadingButton);

void UIAssetLoading::Describe(Fields& fields) {
    fields("image", image);
    fields("UI", UI);
    fields("loading", loading);
}

void UIAssetLoading::SetImage(Ref<Sprite> sprite) {
    if (image) {
        image->sprite = std::move(sprite);
        ShowContent();
    }
}

void UIAssetLoading::LoadImage(const SpriteLoader& loadImage) {
    if (image) {
        // The loader may answer much later, when this component is gone; the guard covers that
        // case.
        CallIfSet(loadImage, Guard([this](Ref<Sprite> sprite) { SetImage(std::move(sprite)); }));
    }
}

void UIAssetLoading::ShowContent() {
    if (UI) {
        UI->SetActive(true);
    }
    if (loading) {
        loading->SetActive(false);
    }
}

void AssetLoadingButton::Describe(Fields& fields) {
    fields("button", button);
    fields("currency", currency);
    fields("price", price);
}

void AssetLoadingButton::Setup(std::string priceText, Action onOpen, const SpriteLoader& loadImage) {
    if (button) {
        // Replaces the listener, so a second `Setup` does not leave the earlier `onOpen` on the
        // button.
        button->AddAndReplaceListener(std::move(onOpen));
    }
    if (currency) {
        currency->LoadImage(loadImage);
    }
    if (price) {
        price->SetText(std::move(priceText));
    }
}

}  // namespace qf
