/// An image that gets its sprite later, and a price button with such an icon.
#pragma once

#include <functional>
#include <string>

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "ui/kit/buttons/button_manager.h"

namespace qf {

/// Does nothing once its image is gone.
using SpriteSetter = std::function<void(Ref<Sprite>)>;
/// Calls the setter at once or later.
using SpriteLoader = std::function<void(SpriteSetter)>;

class UIAssetLoading : public Component {
public:
    void Describe(Fields& fields) override;

    void SetImage(Ref<Sprite> sprite);
    void LoadImage(const SpriteLoader& loadImage);
    Handle<Image> GetImage() const { return image; }

protected:
    void Start() override { ShowContent(); }

private:
    void ShowContent();

    Handle<Image> image;
    Handle<Node> UI;
    Handle<Node> loading;
};

class AssetLoadingButton : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(std::string priceText, Action onOpen, const SpriteLoader& loadImage);

private:
    Handle<ButtonManager> button;
    Handle<UIAssetLoading> currency;
    Handle<Text> price;
};

}  // namespace qf
