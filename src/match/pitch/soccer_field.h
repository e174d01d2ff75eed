/// The root of a stadium, which sets how large the pitch is on screen.
#pragma once

#include "engine/scene/component.h"

namespace qf {

class SoccerField : public Component {
public:
    /// Between the touch lines, as stadiums are modelled.
    static constexpr float MODEL_WIDTH = 16;

    void Describe(Fields& fields) override { fields("preferScale", preferScale); }

    void Initialize() { GetNode().SetLocalScale(Vec3(preferScale)); }
    void SetupPreferScale(float scale);
    /// Display units to one unit of the match engine.
    float GetScaleRatio() const;

    float preferScale = 2.5F;
};

}  // namespace qf
