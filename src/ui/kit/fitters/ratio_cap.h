/// Keeps the canvas above it within a range of aspect ratios, by changing the scaler's reference resolution.
#pragma once

#include "engine/canvas/canvas_scaler.h"

namespace qf {

struct RationCapSettings {
    static constexpr char Path[] = "Settings/RationCapSettings";

    /// Without the asset there are no limits.
    static const RationCapSettings& Instance();

    void Describe(Fields& fields);
    /// The reference resolution for a screen of that ratio.
    Vec2 Cap(Vec2 design, float ratio) const;

    /// Width over height; 0 is no limit.
    float ratioMax = 0;
    float ratioMin = 0;
};

class UIRatioCap : public Component {
protected:
    void Update() override;
};

}  // namespace qf
