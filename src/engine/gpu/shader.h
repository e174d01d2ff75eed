#pragma once

#include <glm/mat4x4.hpp>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/gpu/gl_object.h"

namespace qf::gpu {

/// A linked vertex and fragment shader.
class Shader {
public:
    /// The sources come without version and precision lines; `defines` is put before both.
    /// Throws with the compiler's message when they don't build.
    Shader(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = {});

    void Use() const;

    /// Sets a uniform of the shader in use. A name that the shader lacks is ignored.
    void Set(std::string_view uniform, int value);
    void Set(std::string_view uniform, float value);
    void Set(std::string_view uniform, glm::vec2 value);
    void Set(std::string_view uniform, glm::vec3 value);
    void Set(std::string_view uniform, glm::vec4 value);
    void Set(std::string_view uniform, const glm::mat4& value);
    void Set(std::string_view uniform, std::span<const glm::vec4> values);

private:
    int Location(std::string_view uniform);

    GlObject program{GlObject::Kind::Program};
    std::map<std::string, int, std::less<>> locations;
};

}  // namespace qf::gpu
