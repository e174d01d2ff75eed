/*
 * Splits the ball's motion over two nodes: the component's own node takes place and heading, while
 * the child spins, so neither rotation overwrites the other. Effects hang below the child and turn
 * with it.
 */
#include "match/pitch/ball_model.h"

#include "engine/base/clock.h"
#include "engine/render/band_renderer.h"
#include "match/pitch/render_data.h"

namespace qf {
namespace {

constexpr float SPIN_DEGREES_PER_SECOND = 180;

}  // namespace

QF_COMPONENT(BallModel);

void BallModel::OnCreated() {
    childOrigin = ballChild->LocalPosition();
    trailRenderer = GetComponentInChildren<TrailRenderer>();
    effectParent = Node::Create("effect", ballChild);
}

void BallModel::UpdateData(const ActionData& actionData) {
    currentData = actionData;
    if (trailRenderer) {
        trailRenderer->SetEnabled(!actionData.WithPlayer);
    }
    if (actionData.WithPlayer) {
        // A held ball leaves the outer node where it is; only the child moves, to its parent's
        // origin.
        ballChild->SetLocalPosition({});
        return;
    }
    ballChild->SetLocalPosition(childOrigin);
    GetNode().SetPosition(actionData.Position);
    // Too short a direction cannot be normalized, so the last heading stays.
    if (glm::length(actionData.Direction) >= DISTANCE_EPSILON) {
        GetNode().SetRotation(LookRotation(glm::normalize(actionData.Direction)));
    }
}

void BallModel::ClearTrail() {
    if (trailRenderer) {
        trailRenderer->Clear();
    }
}

void BallModel::Update() {
    if (!isPause && currentData && !currentData->IsStop) {
        // A frame of 0.02 s turns the ball by 3.6 degrees.
        const Quat turn = FromEuler({SPIN_DEGREES_PER_SECOND * Time::Delta(), 0, 0});
        ballChild->SetLocalRotation(glm::normalize(ballChild->LocalRotation() * turn));
    }
}

}  // namespace qf
