#include "engine/gpu/shader.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

#include "engine/gpu/gl.h"

namespace qf::gpu {
namespace {

using Message = std::array<char, 4096>;

void Attach(GLuint program, GLenum stage, std::string_view defines, std::string_view source) {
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
        Message message{};
        glGetProgramInfoLog(program.Name(), message.size(), nullptr, message.data());
        throw std::runtime_error(fmt::format("A shader does not link: {}", message.data()));
    }
}

void Shader::Use() const {
    glUseProgram(program.Name());
}

void Shader::Set(std::string_view uniform, int value) {
    glUniform1i(Location(uniform), value);
}

void Shader::Set(std::string_view uniform, float value) {
    glUniform1f(Location(uniform), value);
}

void Shader::Set(std::string_view uniform, glm::vec2 value) {
    glUniform2fv(Location(uniform), 1, &value.x);
}

void Shader::Set(std::string_view uniform, glm::vec3 value) {
    glUniform3fv(Location(uniform), 1, &value.x);
}

void Shader::Set(std::string_view uniform, glm::vec4 value) {
    glUniform4fv(Location(uniform), 1, &value.x);
}

void Shader::Set(std::string_view uniform, const glm::mat4& value) {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

void Shader::Set(std::string_view uniform, std::span<const glm::vec4> values) {
    if (!values.empty()) {
        glUniform4fv(Location(uniform), static_cast<GLsizei>(values.size()), &values.front().x);
    }
}

int Shader::Location(std::string_view uniform) {
    auto found = locations.find(uniform);
    if (found == locations.end()) {
        const std::string name(uniform);
        found = locations.emplace(name, glGetUniformLocation(program.Name(), name.c_str())).first;
    }
    return found->second;
}

}  // namespace qf::gpu
