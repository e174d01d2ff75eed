/// Places, turns and spins the ball, and draws its trail while it is free.
#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace qf {

class TrailRenderer;

class BallModel : public Component {
public:
    struct ActionData {
        bool IsStop = false;
        bool WithPlayer = false;
        Vec3 Position;
        Vec3 Direction;
    };

    void Describe(Fields& fields) override { fields("ballChild", ballChild); }

    void UpdateData(const ActionData& actionData);
    /// For after a jump to another place.
    void ClearTrail();
    void SetPause(bool pause) { isPause = pause; }
    const Handle<Node>& GetEffectParent() const { return effectParent; }

private:
    void OnCreated() override;
    void Update() override;

    Handle<Node> ballChild;
    bool isPause = false;
    std::optional<ActionData> currentData;
    Vec3 childOrigin;
    Handle<TrailRenderer> trailRenderer;
    Handle<Node> effectParent;
};

}  // namespace qf
