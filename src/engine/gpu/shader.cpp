/*
 * Builds a program from two sources and sets its uniforms through a cache of the values last sent.
 * Each `Set` looks up the uniform by name, compares the value with the cached one and calls OpenGL
 * only when they differ. `Use` must come before `Set`: OpenGL writes to the program in use, while
 * the cache records the value for this one.
 */
#include "engine/gpu/shader.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

#include "engine/gpu/gl.h"

namespace qf::gpu {
namespace {

using Message = std::array<char, 4096>;

void Attach(GLuint program, GLenum stage, std::string_view defines, std::string_view source) {
    // The version line has to be the very first in the source, so `defines` can only follow it.
    const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", defines, source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    Message message{};
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion and goes when the program does. Doing this
    // before the check means that a failed compile leaks nothing, as the program is deleted while
    // the exception unwinds.
    glDeleteShader(shader);
    if (!compiled) {
        throw std::runtime_error(fmt::format("A shader does not compile: {}", message.data()));
    }
}

}  // namespace

Shader::Shader(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines) {
    Attach(program.Name(), GL_VERTEX_SHADER, defines, vertexSource);
    Attach(program.Name(), GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(program.Name());

    GLint linked = GL_FALSE;
    glGetProgramiv(program.Name(), GL_LINK_STATUS, &linked);
    if (!linked) {
        // The message is cut to fit the array, and OpenGL ends it with a null.
        Message message{};
        glGetProgramInfoLog(program.Name(), message.size(), nullptr, message.data());
        throw std::runtime_error(fmt::format("A shader does not link: {}", message.data()));
    }
}

void Shader::Use() const {
    glUseProgram(program.Name());
}

void Shader::Set(std::string_view uniform, int value) {
    Uniform& found = Find(uniform);
    // Kept by its bits, which tell every whole number apart.
    std::array<float, 1> bits{};
    std::memcpy(bits.data(), &value, sizeof(value));
    if (Changes(found, bits)) {
        glUniform1i(found.location, value);
    }
}

void Shader::Set(std::string_view uniform, float value) {
    Uniform& found = Find(uniform);
    if (Changes(found, {&value, 1})) {
        glUniform1f(found.location, value);
    }
}

void Shader::Set(std::string_view uniform, glm::vec2 value) {
    Uniform& found = Find(uniform);
    if (Changes(found, {&value.x, 2})) {
        glUniform2fv(found.location, 1, &value.x);
    }
}

void Shader::Set(std::string_view uniform, glm::vec3 value) {
    Uniform& found = Find(uniform);
    if (Changes(found, {&value.x, 3})) {
        glUniform3fv(found.location, 1, &value.x);
    }
}

void Shader::Set(std::string_view uniform, glm::vec4 value) {
    Uniform& found = Find(uniform);
    if (Changes(found, {&value.x, 4})) {
        glUniform4fv(found.location, 1, &value.x);
    }
}

void Shader::Set(std::string_view uniform, const glm::mat4& value) {
    Uniform& found = Find(uniform);
    // The matrix is 16 floats in a row, column after column, which is the order OpenGL expects
    // without transposing.
    if (Changes(found, {&value[0].x, 16})) {
        glUniformMatrix4fv(found.location, 1, GL_FALSE, &value[0].x);
    }
}

// Lists are set every time; they are long, and rarely the same.
void Shader::Set(std::string_view uniform, std::span<const glm::vec4> values) {
    Uniform& found = Find(uniform);
    // Forgets the cached value, which the list overwrites. Otherwise a later single `vec4` equal
    // to the old one would be skipped although the program holds something else.
    found.size = 0;
    if (!values.empty() && found.location >= 0) {
        glUniform4fv(found.location, static_cast<GLsizei>(values.size()), &values.front().x);
    }
}

// Asks the driver once for each name. A name that the program lacks is kept too, with location -1,
// so it costs no second query. The reference stays good when the map grows.
Shader::Uniform& Shader::Find(std::string_view uniform) {
    auto found = uniforms.find(uniform);
    if (found == uniforms.end()) {
        const std::string name(uniform);
        found = uniforms.emplace(name, Uniform{glGetUniformLocation(program.Name(), name.c_str())}).first;
    }
    return found->second;
}

// Compares bits, not numbers: 0.0 and -0.0 differ, and a NaN equals itself when its bits match. A
// new uniform has size 0, so its first value is always sent, even if it is zero.
bool Shader::Changes(Uniform& uniform, std::span<const float> value) {
    if (uniform.location < 0 || (uniform.size == value.size() &&
                                 std::memcmp(uniform.value.data(), value.data(), value.size_bytes()) == 0)) {
        return false;
    }
    // `value` may hold at most 16 floats, the room in the cache, which a `mat4` fills exactly.
    std::ranges::copy(value, uniform.value.begin());
    uniform.size = value.size();
    return true;
}

}  // namespace qf::gpu
