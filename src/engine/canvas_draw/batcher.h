/// Gathers screen-space triangles, cut to their clip rectangles, and draws runs of like ones in one call.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/gpu/device.h"
#include "engine/gpu/gpu_texture.h"
#include "engine/gpu/shader.h"

namespace qf {

class Batcher {
public:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        /// Premultiplied.
        Vec4 color;
        /// The texture's alpha times x, plus y, is the coverage of a glyph; z is 1 for a picture instead.
        /// w is how grey the result is.
        Vec4 look;
    };

    /// `Any` draws everything. The others are for large areas, where each instruction of a shader counts.
    enum class Shading { Any, Picture, Flat };

    struct Material {
        gpu::GpuTexture* texture = nullptr;  ///< Must live until the next `Flush`.
        gpu::Sampling sampling;
        Shading shading = Shading::Any;
        bool blend = true;

        bool operator==(const Material&) const = default;
    };

    void Add(const Material& material, std::span<const Vertex> corners,
             std::span<const std::uint32_t> triangles, const Rect& clip);

    /// Draws what was added, onto a target of `size` pixels.
    void Flush(gpu::Device& device, Vec2i size);

private:
    struct Run {
        Material material;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    static gpu::Geometry MakeGeometry();
    static gpu::Shader MakeShader(std::string_view defines);

    void AddClipped(std::vector<Vertex> polygon, const Rect& clip);

    gpu::Geometry geometry = MakeGeometry();
    std::array<gpu::Shader, 3> shaders{MakeShader("#define ANY\n"), MakeShader("#define PICTURE\n"),
                                       MakeShader("")};
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Run> runs;
};

}  // namespace qf
