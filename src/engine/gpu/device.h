#pragma once

#include <glm/vec4.hpp>
#include <map>
#include <memory>
#include <optional>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "engine/gpu/context.h"
#include "engine/gpu/geometry.h"

namespace qf::gpu {

/// The fixed part of the pipeline for a draw. Shaders give premultiplied colour, so blending a
/// colour whose alpha is zero adds it.
struct DrawState {
    enum class Depth { Ignore, Test, TestAndWrite };
    enum class Cull { None, Back, Front };

    bool blend = true;
    Depth depth = Depth::Ignore;
    /// The front of a triangle is the side from which it is seen clockwise.
    Cull cull = Cull::None;

    bool operator==(const DrawState&) const = default;
};

/// Pixels of a render target, from its bottom left.
struct PixelRect {
    glm::ivec2 corner{};
    glm::ivec2 size{};

    bool operator==(const PixelRect&) const = default;
};

/// The graphics context and everything that lives in video memory. Game objects hold no GL names:
/// what is drawn for them is kept here, so they may be made without a device and may outlive it.
class Device {
public:
    explicit Device(std::unique_ptr<Context> context);
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    Context& Surface() { return *context; }
    /// As the driver gives them.
    std::string Name() const;
    std::string Version() const;
    /// Whether the processor does the drawing, so that every pixel is dear.
    bool IsSoftware() const { return software; }

    /// The device's one `T`, made on first use: a renderer with its shaders, say.
    template <typename T>
    T& Shared() {
        std::shared_ptr<void>& slot = shared[typeid(T)];
        if (!slot) {
            slot = std::make_shared<T>();
        }
        return *static_cast<T*>(slot.get());
    }

    /// The `T` kept for an asset: made on first use, dropped in the frame after the asset's end.
    template <typename T>
    T& For(const std::shared_ptr<const void>& asset) {
        Companion& companion = companions[{asset.get(), typeid(T)}];
        if (companion.asset.expired()) {
            companion = {asset, std::make_shared<T>()};
        }
        return *static_cast<T*>(companion.value.get());
    }

    void BeginFrame();
    /// Counted since `BeginFrame`.
    int DrawCalls() const { return drawCalls; }
    std::size_t Triangles() const { return triangles; }

    void SetState(DrawState next);
    void SetViewport(PixelRect rect);
    /// Limits drawing, clearing and copying to a rectangle, or lifts the limit.
    void SetScissor(std::optional<PixelRect> rect);
    void ClearColor(glm::vec4 color);
    void ClearDepth();

    void Draw(const Geometry& geometry) { Draw(geometry, 0, geometry.IndexCount()); }
    void Draw(const Geometry& geometry, std::size_t firstIndex, std::size_t indexCount);
    /// Waits until everything asked for has been drawn.
    void Finish();

private:
    struct Companion {
        std::weak_ptr<const void> asset;
        std::shared_ptr<void> value;
    };

    std::unique_ptr<Context> context;
    std::map<std::type_index, std::shared_ptr<void>> shared;
    /// Looked up for every draw, so hashed: ordering type names compares their strings.
    struct CompanionKeyHash {
        std::size_t operator()(const std::pair<const void*, std::type_index>& key) const noexcept {
            return std::hash<const void*>{}(key.first) ^ (key.second.hash_code() * 0x9E3779B97F4A7C15ULL);
        }
    };

    std::unordered_map<std::pair<const void*, std::type_index>, Companion, CompanionKeyHash> companions;
    std::optional<DrawState> state;
    bool software = false;
    int drawCalls = 0;
    std::size_t triangles = 0;
};

}  // namespace qf::gpu
