/// Lines and trails: flat bands through points in the world.
#pragma once

#include <deque>
#include <span>
#include <vector>

#include "engine/render/renderer.h"

namespace qf {

class BandRenderer : public Renderer {
public:
    float width = 0.1F;
    /// Factors, evenly spaced from the band's start to its end.
    std::vector<float> widths;
    std::vector<Color> colors;
    /// Stretched along the band.
    Ref<Texture> texture;
    bool additive = false;
    /// Lies level instead of facing the camera.
    bool level = false;

    void Describe(Fields& fields) override;

protected:
    struct Station {
        Vec3 position;
        /// How far along the band it is, from 0 to 1.
        float share = 0;
    };

    void SubmitBand(DrawList& list, std::span<const Station> stations) const;
};

class LineRenderer : public BandRenderer {
public:
    /// In the node's space.
    std::vector<Vec3> points;

    void Describe(Fields& fields) override;
    void Submit(DrawList& list) const override;
};

/// Starts at its node and ends where that was `time` seconds ago. It is cleared whenever it is disabled.
class TrailRenderer : public BandRenderer {
public:
    TrailRenderer();

    float time = 0.4F;
    /// The least distance between two of its points.
    float spacing = 0.1F;
    bool emitting = true;

    void Describe(Fields& fields) override;
    void Submit(DrawList& list) const override;

    /// For after a jump to another place.
    void Clear() { marks.clear(); }

protected:
    void LateUpdate() override;
    void OnDisabled() override { Clear(); }

private:
    struct Mark {
        Vec3 position;
        float age = 0;
    };

    /// Newest first.
    std::deque<Mark> marks;
};

}  // namespace qf
