/// The bubble that floats above a cat.
#pragma once

#include <functional>

#include "engine/scene/template.h"

namespace qf {

class AnimationSpeed;
class Billboard;

enum class PlayerEmoji { NONE, TIRED, SLEEP, KNOCK, CONFUSE, SURPRISE, SWEAT, LOVE };

/// Sits on the bubbles' anchor, and shows at most one at a time.
class CharacterEmoji : public Component {
public:
    using LoadEmoji = std::function<void(PlayerEmoji, std::function<void(Ref<TemplateAsset>)> loaded)>;

    void Setup(const Handle<Node>& parent, float height, LoadEmoji load);
    /// For the bubbles that are shown from now on.
    void SetupBillboardConfig(bool lockX, bool lockY, bool lockZ);

    /// `direction` is the way the cat faces. Asking for the last emoji again does nothing.
    void ShowEmoji(PlayerEmoji emoji, Vec3 direction);
    void DestroyEmoji();

    // These reach the bubble that is shown now.
    void SetAnimatorSpeed(float multi);
    void SetAnimatorPause(bool isPause);

private:
    void SetupBubble(const Ref<TemplateAsset>& source);

    LoadEmoji onLoadEmoji;
    /// Owns the load under way, so that a bubble that was overtaken by a newer one never shows.
    Lifetime loading;
    PlayerEmoji lastEmoji = PlayerEmoji::NONE;
    Handle<Node> emojiObj;
    Handle<AnimationSpeed> animSpeed;
    Handle<Billboard> billboard;
    bool billboardLockX = false;
    bool billboardLockY = false;
    bool billboardLockZ = false;
};

}  // namespace qf
