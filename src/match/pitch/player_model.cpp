/*
 * Applies one frame of display data to a cat: the root node takes the position, while only the cat
 * node below it turns. UpdateMoveData stores the wanted rotation in `facing`, and Update swings
 * the cat towards it frame by frame. Setup has to run before UpdateMoveData, which uses the cat
 * and its animation unchecked. The ball is a guest: it hangs below the feet node while carried and
 * is let go when the data brings none.
 */
#include "match/pitch/player_model.h"

#include "engine/animation/damping.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "match/pitch/render_data.h"

namespace qf {
namespace {

/// The engine's headings can flip from tick to tick, which would show as flicker.
constexpr float TURN_SECONDS = 0.18F;

void MoveBall(Node& ball, const Handle<Node>& parent) {
    ball.SetParent(parent, Keep::World);
    ball.SetLocalRotation({});
    // A squashed rig must not leave its scale on the ball.
    ball.SetLocalScale(Vec3(1));
}

}  // namespace

QF_COMPONENT(PlayerModel);

void PlayerModel::OnCreated() {
    characterEmoji = Node::Create("emoji", GetNode())->AddComponent<CharacterEmoji>();
    effectParent = Node::Create("effect", GetNode());
}

void PlayerModel::Setup(SetupParams sp) {
    cat = sp.Cat;
    cat->name = "cat";
    cat->SetParent(GetNode(), Keep::World);
    cat->SetLocalPosition({});
    // Starts from the present rotation, so Update does not turn the cat before the first direction
    // arrives.
    facing = cat->Rotation();

    feetParent = cat->Find(FEET_PATH);
    if (!feetParent) {
        Log::Warning("Not found ball parent path {}", FEET_PATH);
    }
    characterAnimation = cat->AddComponent<CharacterAnimation>();
    characterEmoji->Setup(GetNode(), sp.EmojiHeight, std::move(sp.OnLoadEmoji));
}

void PlayerModel::UpdateMoveData(const ActionData& data) {
    GetNode().SetPosition(data.position);
    // A direction near zero cannot be normalised, so the cat keeps its last facing.
    if (glm::length(data.direction) >= DISTANCE_EPSILON) {
        facing = LookRotation(glm::normalize(data.direction));
    }
    if (data.isCut) {
        cat->SetRotation(facing);
    }
    UpdateBallOnFeet(data.ball);
    // The sign makes sideways movement relative to the attack: with a direction x of 2, team 1
    // (factor -1) gets 2 and team 2 (factor 1) gets -2.
    characterAnimation->TriggerAnimation({
        .isStand = data.isStand,
        .hasBall = data.hasBall,
        .isKnock = data.isKnock,
        .isGoalKeeper = data.isGoalKeeper,
        .isPlayingState = data.isPlayingState,
        .xDir = -(data.direction.x * data.xMultiply),
        .action = data.action,
        .onStateExit = data.onStateExit,
    });
    characterEmoji->ShowEmoji(data.emoji, cat->Forward());
}

void PlayerModel::Update() {
    if (cat) {
        // Only part of the remaining turn is made in each frame, depending on the frame's length.
        cat->SetRotation(Lerp(cat->Rotation(), facing, DampedShare(TURN_SECONDS, Time::Delta())));
    }
}

void PlayerModel::UpdateBallOnFeet(const Handle<Node>& carried) {
    if (!feetParent) {
        return;
    }
    if (carried) {
        SetBallToFeet(carried);
        return;
    }
    // Another cat may have taken it earlier in this frame.
    if (ball && ball->Parent() == feetParent) {
        // World placement is kept, so the ball stays where the feet left it.
        MoveBall(*ball, {});
    }
    ball = {};
}

void PlayerModel::SetBallToFeet(const Handle<Node>& carried) {
    ball = carried;
    if (ball->Parent() != feetParent) {
        MoveBall(*ball, feetParent);
    }
    // Repeated on every call, which pulls the ball back to the feet if something moved it
    // meanwhile.
    ball->SetLocalPosition({});
}

void PlayerModel::UpdateAnimatorSpeed(float multi) {
    // Any positive factor gives 1 and the rest gives 0, so a match at speed 3 still animates at 1.
    const float speedMulti = multi > 0 ? 1 : 0;
    characterAnimation->SetAnimatorSpeed(speedMulti);
    characterEmoji->SetAnimatorSpeed(speedMulti);
}

void PlayerModel::SetPauseAnimator(bool isPause) {
    characterAnimation->SetAnimatorPause(isPause);
    characterEmoji->SetAnimatorPause(isPause);
}

}  // namespace qf
