/*
 * Makes one OpenGL object of the chosen kind and deletes it with the call that matches, so a
 * context must be current at both ends.
 */
#include "engine/gpu/gl_object.h"

#include "engine/gpu/gl.h"

namespace qf::gpu {

GlObject::GlObject(Kind kind) : kind(kind) {
    switch (kind) {
        case Kind::Buffer:
            glGenBuffers(1, &name);
            break;
        case Kind::VertexArray:
            glGenVertexArrays(1, &name);
            break;
        case Kind::Texture:
            glGenTextures(1, &name);
            break;
        case Kind::Framebuffer:
            glGenFramebuffers(1, &name);
            break;
        case Kind::Renderbuffer:
            glGenRenderbuffers(1, &name);
            break;
        case Kind::Program:
            // The name is returned instead of written through a pointer, and is 0 on failure,
            // which the destructor then skips.
            name = glCreateProgram();
            break;
    }
}

GlObject::~GlObject() {
    // Nothing is owned when the object was made by default or its name was moved out. Move
    // assignment swaps instead, so there the source deletes what the destination held.
    if (name == 0) {
        return;
    }
    switch (kind) {
        case Kind::Buffer:
            glDeleteBuffers(1, &name);
            break;
        case Kind::VertexArray:
            glDeleteVertexArrays(1, &name);
            break;
        case Kind::Texture:
            glDeleteTextures(1, &name);
            break;
        case Kind::Framebuffer:
            glDeleteFramebuffers(1, &name);
            break;
        case Kind::Renderbuffer:
            glDeleteRenderbuffers(1, &name);
            break;
        case Kind::Program:
            glDeleteProgram(name);
            break;
    }
}

}  // namespace qf::gpu
