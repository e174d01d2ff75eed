/*
 * Shows an emoji bubble over a cat, with templates loaded through a function given to Setup.
 * ShowEmoji removes the old bubble and starts a load, whose result SetupBubble hangs under this
 * node, keeping handles to its billboard and animation speed for later calls. Until Setup has
 * supplied the function, a request brings up no bubble.
 */
#include "characters/character_emoji.h"

#include "characters/animation_speed.h"
#include "characters/billboard.h"
#include "engine/animation/animator.h"

namespace qf {
namespace {

/// Brings an emoji template to life; its children hold the sprites.
class EmojiSetup : public Component {
public:
    void Describe(Fields& fields) override { fields("runtimeAnim", runtimeAnim); }

private:
    void OnCreated() override { GetNode().AddComponent<Animator>()->SetGraph(runtimeAnim); }

    Ref<AnimatorGraph> runtimeAnim;
};

QF_COMPONENT(EmojiSetup);

}  // namespace

QF_COMPONENT(CharacterEmoji);

void CharacterEmoji::Setup(const Handle<Node>& parent, float height, LoadEmoji load) {
    GetNode().SetParent(parent, Keep::World);
    // The height is scaled by the node's own local scale, read after the reparenting because that
    // can change it: a scale of 0.5 and a height of 2 give 1.
    GetNode().SetLocalPosition({0, GetNode().LocalScale().y * height, 0});
    onLoadEmoji = std::move(load);
}

void CharacterEmoji::SetupBillboardConfig(bool lockX, bool lockY, bool lockZ) {
    billboardLockX = lockX;
    billboardLockY = lockY;
    billboardLockZ = lockZ;
}

void CharacterEmoji::ShowEmoji(PlayerEmoji emoji, Vec3 direction) {
    // Comes before the check for a repeat, so asking for the shown emoji again still turns its
    // bubble when the cat turns round.
    if (billboard) {
        billboard->FlipAxis(direction.z < 0);
    }
    if (emoji == lastEmoji) {
        return;
    }
    lastEmoji = emoji;
    // Must come before the new load is guarded, since it renews the lifetime that the guard is
    // tied to.
    DestroyEmoji();
    if (emoji != PlayerEmoji::NONE) {
        const auto show = Guard([this](const Ref<TemplateAsset>& source) { SetupBubble(source); });
        CallIfSet(onLoadEmoji, emoji, loading.Guard(show));
    }
}

void CharacterEmoji::SetupBubble(const Ref<TemplateAsset>& source) {
    emojiObj = Instantiate(source);
    // An animator is optional, and without one the speed and pause calls do nothing; a Billboard
    // among the children is required.
    if (const auto animator = emojiObj->GetComponentInChildren<Animator>()) {
        animSpeed = animator->GetNode().AddComponent<AnimationSpeed>();
    }
    billboard = emojiObj->GetComponentInChildren<Billboard>();
    billboard->SetLockAxis(billboardLockX, billboardLockY, billboardLockZ);
    emojiObj->SetParent(GetNode(), Keep::World);
    emojiObj->SetLocalPosition({});
    // Seen by the cameras that see its cat.
    emojiObj->SetLayerRecursively(GetNode().layer);
}

void CharacterEmoji::DestroyEmoji() {
    // Renewed even when no bubble is up, as a load may still be under way.
    loading.Renew();
    if (emojiObj) {
        emojiObj->Destroy();
    }
    emojiObj = nullptr;
    animSpeed = nullptr;
    billboard = nullptr;
}

void CharacterEmoji::SetAnimatorSpeed(float multi) {
    if (animSpeed) {
        animSpeed->SetSpeedMulti(multi);
    }
}

void CharacterEmoji::SetAnimatorPause(bool isPause) {
    if (animSpeed) {
        animSpeed->SetPause(isPause);
    }
}

}  // namespace qf
