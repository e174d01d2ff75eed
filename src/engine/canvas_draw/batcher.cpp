/*
 * Queues triangles given in screen pixels and draws them in the order they were added. `Add` opens
 * a new run when the material differs from the last run's, copies or clips the triangles into the
 * shared vertex and index lists, and stretches the run over the new indices. `Flush` uploads both
 * lists once, issues one draw per run and leaves the queue empty. Like materials merge only when
 * they follow each other, since reordering would change what lies on top.
 */
#include "engine/canvas_draw/batcher.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace qf {
namespace {

using Vertex = Batcher::Vertex;

// Pixels map to clip space with y pointing up: on a target 800 wide, x = 200 gives 200 / 800 * 2 -
// 1 = -0.5.
constexpr std::string_view VERTEX_SHADER = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec4 vertexLook;
uniform vec2 screenSize;
out vec2 uv;
out vec4 color;
flat out vec4 look;

void main() {
    uv = vertexUv;
    color = vertexColor;
    look = vertexLook;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Under `ANY`, a look of (0, 0, 1) yields texel * color, (0, 1, 0) yields the plain color, and a
// glyph yields color times coverage. Greying mixes rgb alone and leaves alpha as it was.
constexpr std::string_view FRAGMENT_SHADER = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
flat in vec4 look;
out vec4 result;

void main() {
#if defined(ANY)
    vec4 texel = texture(picture, uv);
    float coverage = clamp(texel.a * look.x + look.y, 0.0, 1.0);
    vec4 shade = (texel * look.z + coverage) * color;
    float brightness = dot(shade.rgb, vec3(0.30, 0.59, 0.11));
    result = vec4(mix(shade.rgb, vec3(brightness), look.w), shade.a);
#elif defined(PICTURE)
    result = texture(picture, uv) * color;
#else
    result = color;
#endif
}
)";

// `look` is not interpolated because the shader reads it flat, so the corners of a triangle must
// share one value.
Vertex Between(const Vertex& from, const Vertex& to, float t) {
    return {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t),
            from.look};
}

/// The part of a convex polygon where `side` times the distance beyond `edge` is not negative.
std::vector<Vertex> Cut(const std::vector<Vertex>& polygon, int axis, float edge, float side) {
    std::vector<Vertex> kept;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Vertex& from = polygon[index];
        const Vertex& to = polygon[(index + 1) % polygon.size()];
        const float fromDepth = (from.position[axis] - edge) * side;
        const float toDepth = (to.position[axis] - edge) * side;
        if (fromDepth >= 0) {
            kept.push_back(from);
        }
        // An edge that crosses the line gets a new corner there: depths 3 and -1 give t = 3 / 4.
        // One depth is negative and the other is not, so the divisor can't be zero.
        if ((fromDepth >= 0) != (toDepth >= 0)) {
            kept.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
        }
    }
    return kept;
}

}  // namespace

gpu::Geometry Batcher::MakeGeometry() {
    constexpr auto FLOAT = gpu::Attribute::Type::Float;
    return gpu::Geometry(sizeof(Vertex), {
                                             {FLOAT, 2, offsetof(Vertex, position)},
                                             {FLOAT, 2, offsetof(Vertex, uv)},
                                             {FLOAT, 4, offsetof(Vertex, color)},
                                             {FLOAT, 4, offsetof(Vertex, look)},
                                         });
}

gpu::Shader Batcher::MakeShader(std::string_view defines) {
    return gpu::Shader(VERTEX_SHADER, FRAGMENT_SHADER, defines);
}

void Batcher::Add(const Material& material, std::span<const Vertex> corners,
                  std::span<const std::uint32_t> triangles, const Rect& clip) {
    if (runs.empty() || runs.back().material != material) {
        runs.push_back({material, indices.size()});
    }
    if (std::ranges::all_of(corners, [&](const Vertex& corner) { return clip.Contains(corner.position); })) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), corners.begin(), corners.end());
        // Incoming indices count from this shape's own first corner: with 40 vertices queued,
        // index 2 becomes 42.
        for (const std::uint32_t index : triangles) {
            indices.push_back(first + index);
        }
    } else {
        for (std::size_t at = 0; at + 2 < triangles.size(); at += 3) {
            AddClipped({corners[triangles[at]], corners[triangles[at + 1]], corners[triangles[at + 2]]},
                       clip);
        }
    }
    // Counted from the start of the run, so earlier calls with the same material stay included. It
    // is 0 if clipping left nothing, and `Device::Draw` skips such a run.
    runs.back().indexCount = indices.size() - runs.back().firstIndex;
}

// Cuts by both edges on both axes leave a convex polygon, drawn as a fan around its first corner:
// four corners give (0, 1, 2) and (0, 2, 3). Fewer than three add no indices.
void Batcher::AddClipped(std::vector<Vertex> polygon, const Rect& clip) {
    for (const int axis : {0, 1}) {
        polygon = Cut(Cut(polygon, axis, clip.min[axis], 1), axis, clip.Max()[axis], -1);
    }
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), polygon.begin(), polygon.end());
    for (std::uint32_t corner = 2; corner < polygon.size(); ++corner) {
        indices.insert(indices.end(), {first, first + corner - 1, first + corner});
    }
}

void Batcher::Flush(gpu::Device& device, Vec2i size) {
    geometry.Upload(vertices, indices);
    vertices.clear();
    indices.clear();
    device.SetViewport({{0, 0}, size});
    // Clipping was already done on the vertices, so runs with different clip rectangles can share
    // a draw.
    device.SetScissor(std::nullopt);
    for (const Run& run : std::exchange(runs, {})) {
        // The order of `shaders` must match the order of the `Shading` values.
        gpu::Shader& shader = shaders[static_cast<std::size_t>(run.material.shading)];
        shader.Use();
        shader.Set("screenSize", Vec2(size));
        run.material.texture->Bind(0, run.material.sampling);
        device.SetState({.blend = run.material.blend});
        device.Draw(geometry, run.firstIndex, run.indexCount);
    }
}

}  // namespace qf
