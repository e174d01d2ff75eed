/// One cat on the pitch: its body, its bubble, and the anchors for the ball and for effects.
#pragma once

#include <array>

#include "characters/character_animation.h"
#include "characters/character_emoji.h"
#include "match_engine/const.h"

namespace qf {

class PlayerModel : public Component {
public:
    static constexpr std::string_view FEET_PATH = "cat_metarig/ball_target/ball_target_end";

    struct SetupParams {
        Handle<Node> Cat;
        float EmojiHeight = 0;
        CharacterEmoji::LoadEmoji OnLoadEmoji;
    };

    struct ActionData {
        Vec3 position;
        Vec3 direction;
        float xMultiply = 1;
        bool isStand = false;
        bool hasBall = false;
        bool isKnock = false;
        bool isGoalKeeper = false;
        bool isPlayingState = false;
        /// Faces the direction at once, where it would otherwise swing round within a few frames.
        bool isCut = false;
        Handle<Node> ball;
        PlayerAction action = PlayerAction::STAND;
        PlayerEmoji emoji = PlayerEmoji::NONE;
        OnAnimatorStateExit onStateExit;
    };

    void Setup(SetupParams sp);
    void UpdateMoveData(const ActionData& data);

    /// Carries this ball, or lets go of the one it has when given none.
    void UpdateBallOnFeet(const Handle<Node>& carried);
    void SetBallToFeet(const Handle<Node>& carried);

    void UpdateAnimatorSpeed(float multi);
    void SetPauseAnimator(bool isPause);
    void ClearEffect() { effectParent->DestroyChildren(); }

    Vec3 GetRightHand() const { return cat->Rotation() * RIGHT_AXIS; }
    const Handle<Node>& GetFeetParent() const { return feetParent; }
    const Handle<Node>& GetEffectParent() const { return effectParent; }
    const Handle<CharacterAnimation>& GetCharacterAnimation() const { return characterAnimation; }
    const Handle<CharacterEmoji>& GetCharacterEmoji() const { return characterEmoji; }

private:
    void OnCreated() override;
    void Update() override;

    Handle<Node> ball;
    Handle<Node> cat;
    Quat facing;
    Handle<CharacterAnimation> characterAnimation;
    Handle<CharacterEmoji> characterEmoji;
    Handle<Node> feetParent;
    Handle<Node> effectParent;
};

/// By shirt number minus 1.
using TeamModels = std::array<Handle<PlayerModel>, Qen::Const::MAX_PLAYER>;

}  // namespace qf
