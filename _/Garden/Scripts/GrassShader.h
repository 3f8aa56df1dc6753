#pragma once
// GrassShader: the lawn's shader "Grass", a blade field of the engine whose cover mask is the
// patch's cut mask in "_NoGrassTex" (what the painters stamp and the measurement reads) and
// whose blade height is "_GrassHeight". "_WindTex" is kept as a slot for RTSetter to fill; the
// blades sway by themselves.

#include "platform/render/Shader.h"

class GrassShader {
public:
    static constexpr const char* kName = "Grass";
    static constexpr const char* kCutMaskSlot = "_NoGrassTex";
    static constexpr const char* kWindSlot = "_WindTex";
    static constexpr const char* kHeight = "_GrassHeight";

    /// Registers "Grass" with the shader library the first time; the same shader after that.
    /// Call before the first grass material is made.
    static const platform::Shader& Register();
};
