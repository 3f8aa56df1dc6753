#pragma once
// ShaderLibrary: the shaders by name. The engine's own are always there:
//   "Standard"     lit, flat colour: _Color, _MainTex
//   "Unlit"        flat colour without lighting: _Color, _MainTex
//   "Transparent"  lit, blended by alpha: _Color, _MainTex
//   "Sprite"       unlit, blended by alpha: _Color, _MainTex
//   "Particles"    unlit, blended by alpha: _Color, _MainTex
//   "Blades"       a lit blade field over the mesh, gone where its cover mask is painted:
//                  _Color, _MainTex, _CoverMask (red 0 blades stand, 1 none), _BladeHeight
//                  (see BladeFieldDef in Shader.h)
// Content may add more, blade fields among them with property names of its own; a back end
// that has no program for a name draws it as "Standard".

#include <string_view>

#include "platform/render/Shader.h"

namespace platform {

class ShaderLibrary {
public:
    /// The shader named `name`, or null when there is none. Valid for the whole run.
    [[nodiscard]] static const Shader* Find(std::string_view name);
    /// Adds a shader, or replaces the description of one with the same name (pointers to the
    /// old one stay valid and keep the old description).
    static const Shader& Register(ShaderDef def);
};

} // namespace platform
