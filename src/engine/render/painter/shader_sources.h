/// The shaders of the 3D view. All of them give premultiplied colour.
#pragma once

#include <string_view>

namespace qf::shaders {

/// Built in variants, by the defines LIT, TEXTURED, GLOSSY and CUTOUT: in software each line costs.
inline constexpr std::string_view SURFACE_VERTEX = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 3) in vec2 texturePoint;
layout(location = 4) in vec4 vertexColor;
uniform mat4 toClip;
uniform mat4 normalToWorld;
uniform vec4 tint;
uniform vec4 tilingAndOffset;
uniform vec3 towardsSun;
uniform float coverage;
out vec4 color;
out vec2 uv;
out float sunward;
out vec3 worldNormal;

void main() {
    gl_Position = toClip * vec4(position, 1.0);
    color = vertexColor * tint;
    color = vec4(color.rgb, coverage) * color.a;
    uv = texturePoint * tilingAndOffset.xy + tilingAndOffset.zw;
    worldNormal = normalize(mat3(normalToWorld) * normal);
    sunward = dot(worldNormal, towardsSun);
})";

// Shades in two tones with a narrow edge: `lit` climbs from 0 to 1 while `sunward` goes from about
// 0.044 to 0.116, and is 0.78 at 0.1. The slope then scales the tone by 0.928 at `sunward` 0 and
// by 1.018 at 1. A cutout is divided by its alpha before lighting, which undoes the premultiplying
// and leaves alpha at 1. The normal is normalized again because interpolation between vertices
// shortens it. The highlight mixes towards opaque white, so it covers what is behind even where
// the surface is see-through.
inline constexpr std::string_view SURFACE_FRAGMENT = R"(
in vec4 color;
in vec2 uv;
in float sunward;
in vec3 worldNormal;
uniform sampler2D picture;
uniform vec3 sun;
uniform vec3 shade;
uniform vec3 highlightDirection;
uniform float gloss;
uniform float leastAlpha;
out vec4 result;

const float TERMINATOR = 0.08;
const float TERMINATOR_SHARPNESS = 14.0;
// A slight slope within each tone tells the faces of a box apart.
const float SLOPE = 0.09;
const float SLOPE_LEVEL = 0.8;
const vec2 HIGHLIGHT_EDGE = vec2(0.965, 0.978);

void main() {
    result = color;
#ifdef TEXTURED
    result *= texture(picture, uv);
#endif
#ifdef CUTOUT
    if (result.a < 0.5) {
        discard;
    }
    result /= result.a;
#endif
#ifdef LIT
    float lit = clamp((sunward - TERMINATOR) * TERMINATOR_SHARPNESS + 0.5, 0.0, 1.0);
    result.rgb *= mix(shade, sun, lit) * (1.0 + SLOPE * (sunward - SLOPE_LEVEL));
#endif
#ifdef GLOSSY
    float facing = dot(normalize(worldNormal), highlightDirection);
    result = mix(result, vec4(1.0), gloss * smoothstep(HIGHLIGHT_EDGE.x, HIGHLIGHT_EDGE.y, facing));
#endif
    result.a = max(result.a, leastAlpha);
})";

/// The back faces of the mesh, grown outwards.
inline constexpr std::string_view OUTLINE_VERTEX = R"(
layout(location = 0) in vec3 position;
layout(location = 2) in vec3 outward;
uniform mat4 toClip;
uniform mat4 normalToWorld;
uniform mat4 worldToClip;
uniform float width;
uniform vec2 widthLimits;

void main() {
    vec4 clip = toClip * vec4(position, 1.0);
    vec3 direction = mat3(normalToWorld) * outward;
    float distance = clamp(width, widthLimits.x * abs(clip.w), widthLimits.y * abs(clip.w));
    gl_Position = clip + worldToClip * vec4(direction * (distance / max(length(direction), 1e-12)), 0.0);
})";

// The alpha is fixed at 1, so that of the outline's colour has no effect, which fits its being
// drawn as a solid that writes depth.
inline constexpr std::string_view OUTLINE_FRAGMENT = R"(
uniform vec4 color;
out vec4 result;

void main() {
    result = vec4(color.rgb, 1.0);
})";

// Positions are in world space already. Without a matrix of its own for each patch, many patches
// can go into one draw. The locations follow the attribute list in `PatchPainter`.
inline constexpr std::string_view PATCH_VERTEX = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 texturePoint;
layout(location = 2) in vec4 vertexColor;
uniform mat4 worldToClip;
out vec2 uv;
out vec4 color;

void main() {
    gl_Position = worldToClip * vec4(position, 1.0);
    uv = texturePoint;
    color = vertexColor;
})";

// Nothing is multiplied by alpha here, unlike in `SURFACE_VERTEX`: the result is premultiplied
// only if the texture and the vertex colours are.
inline constexpr std::string_view PATCH_FRAGMENT = R"(
in vec2 uv;
in vec4 color;
uniform sampler2D picture;
out vec4 result;

void main() {
    result = texture(picture, uv) * color;
})";

/// Covers the viewport, behind everything else.
inline constexpr std::string_view SCREEN_VERTEX = R"(
layout(location = 0) in vec2 position;
out vec2 uv;

void main() {
    gl_Position = vec4(position * 2.0 - 1.0, 0.999999, 1.0);
    uv = position;
})";

// `uv.y` is 0 at the lower edge and 1 at the upper, so half way up the two colours mix equally.
// They are written as given, and must come premultiplied.
inline constexpr std::string_view SKY_FRAGMENT = R"(
in vec2 uv;
uniform vec4 bottom;
uniform vec4 top;
out vec4 result;

void main() {
    result = mix(bottom, top, uv.y);
})";

// Goes with `SCREEN_VERTEX`, whose `uv` runs from 0 to 1 across the viewport, so the picture fills
// it once. Alpha is copied too.
inline constexpr std::string_view COPY_FRAGMENT = R"(
in vec2 uv;
uniform sampler2D picture;
out vec4 result;

void main() {
    result = texture(picture, uv);
})";

}  // namespace qf::shaders
