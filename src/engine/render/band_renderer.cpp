/*
 * Draws lines and trails as flat bands, each a single patch with one rung across it per station.
 * Both renderers boil down to a list of stations in world space, which `SubmitBand` turns into
 * rungs. A line takes them from its given points; a trail takes them from marks that `LateUpdate`
 * drops as the node moves and removes as they age.
 */
#include "engine/render/band_renderer.h"

#include "engine/base/clock.h"
#include "engine/render/curve.h"

namespace qf {

QF_COMPONENT(LineRenderer);
QF_COMPONENT(TrailRenderer);

void BandRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("width", width);
    fields("widths", widths);
    fields("colors", colors);
    fields("texture", texture);
    fields("additive", additive);
    fields("level", level);
}

void BandRenderer::SubmitBand(DrawList& list, std::span<const Station> stations) const {
    // A single station has no neighbour to give the band a direction.
    if (stations.size() < 2) {
        return;
    }
    Patch& patch = list.patches.emplace_back(Patch{texture, order, stations.front().position, additive});
    const float halfWidth = width * SizeScale() / 2;
    for (std::size_t index = 0; index < stations.size(); ++index) {
        const auto& [position, share] = stations[index];
        // The direction at a station runs between its neighbours, which smooths the corners. At
        // the ends the station stands in for the missing one: of four, station 0 uses 0 and 1,
        // station 2 uses 1 and 3.
        const Vec3 before = stations[index > 0 ? index - 1 : 0].position;
        const Vec3 after = stations[std::min(index + 1, stations.size() - 1)].position;
        const Vec3 side =
            Normalized(glm::cross(level ? UP_AXIS : list.view.TowardsEye(position), before - after));
        patch.AddRung(position, side * halfWidth * SampleCurve(widths, share, 1.0F), share,
                      color * SampleCurve(colors, share, Color::WHITE));
    }
}

void LineRenderer::Describe(Fields& fields) {
    BandRenderer::Describe(fields);
    fields("points", points);
}

void LineRenderer::Submit(DrawList& list) const {
    std::vector<Station> stations;
    for (const Vec3& point : points) {
        // The size before the push is this point's index, so the third of five points is 2 of 4
        // along.
        const float share =
            Progress(static_cast<float>(stations.size()), static_cast<float>(points.size() - 1));
        stations.push_back({GetNode().TransformPoint(point), share});
    }
    SubmitBand(list, stations);
}

TrailRenderer::TrailRenderer() {
    // By default a trail narrows to nothing and fades out towards its oldest end.
    widths = {1, 0};
    colors = {Color::WHITE, Color::WHITE.WithAlpha(0)};
}

void TrailRenderer::Describe(Fields& fields) {
    BandRenderer::Describe(fields);
    fields("time", time);
    fields("spacing", spacing);
    fields("emitting", emitting);
}

void TrailRenderer::LateUpdate() {
    for (Mark& mark : marks) {
        mark.age += Time::Delta();
    }
    // Marks are newest first, so the oldest is at the back and the loop can stop at the first one
    // young enough.
    while (!marks.empty() && marks.back().age > time) {
        marks.pop_back();
    }
    const Vec3 position = GetNode().Position();
    if (emitting && (marks.empty() || glm::distance(marks.front().position, position) >= spacing)) {
        marks.push_front({position});
    }
}

void TrailRenderer::Submit(DrawList& list) const {
    std::vector<Station> stations;
    // The newest mark can lag behind the node by up to `spacing`, so the band is led on to the
    // node itself. A node exactly on that mark is left out, as it would only repeat the station.
    if (emitting && !marks.empty() && marks.front().position != GetNode().Position()) {
        stations.push_back({GetNode().Position()});
    }
    for (const Mark& mark : marks) {
        stations.push_back({mark.position, Progress(mark.age, time)});
    }
    SubmitBand(list, stations);
}

}  // namespace qf
