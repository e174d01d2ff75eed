#pragma once

#include <array>
#include <cstddef>
#include <glm/mat4x4.hpp>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/gpu/gl_object.h"

namespace qf::gpu {

/// A linked vertex and fragment shader.
class Shader {
public:
    /// The sources come without version and precision lines; `defines` is put before both.
    /// Throws with the compiler's message when they don't build.
    Shader(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = {});

    void Use() const;

    /// Sets a uniform of the shader in use. A name that the shader lacks is ignored, and so is the value that
    /// the uniform holds already.
    void Set(std::string_view uniform, int value);
    void Set(std::string_view uniform, float value);
    void Set(std::string_view uniform, glm::vec2 value);
    void Set(std::string_view uniform, glm::vec3 value);
    void Set(std::string_view uniform, glm::vec4 value);
    void Set(std::string_view uniform, const glm::mat4& value);
    void Set(std::string_view uniform, std::span<const glm::vec4> values);

private:
    /// A uniform's place, and the value last given to it; the program keeps it until it is set again.
    struct Uniform {
        int location;
        std::array<float, 16> value{};
        std::size_t size = 0;
    };

    Uniform& Find(std::string_view uniform);
    /// Whether the uniform needs setting; remembers `value` when it does.
    static bool Changes(Uniform& uniform, std::span<const float> value);

    /// Found by the name without making a string of it: each draw sets a dozen uniforms.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const noexcept {
            return std::hash<std::string_view>{}(name);
        }
    };

    GlObject program{GlObject::Kind::Program};
    std::unordered_map<std::string, Uniform, NameHash, std::equal_to<>> uniforms;
};

}  // namespace qf::gpu
