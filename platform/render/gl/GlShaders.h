#pragma once
// GlShaders: the programs everything the gl/ back end draws goes through, and where their
// uniforms are.
//
//   surface  meshes, sprites, lines, particles and the UI: material colour × texture × vertex
//            colour, optionally lit by up to four directional lights plus ambient (lighting is
//            worked out per vertex, which flat low-poly faces never show and which is what a
//            software rasteriser can afford), optionally blended toward a second colour where
//            a mask texture is painted (a lawn's mowed stripes). One program per set of these
//            a draw needs (kSurface* bits), so none runs the code of what it does not use.
//   blades   blade fields: each blade a few triangles over a root scattered on a surface,
//            from prebuilt buffers (GlBladeFields); a blade shrinks to nothing where its cover
//            mask is painted. Four variants, by whether the field's surface is curved (lit per
//            corner) and whether its mask is painted anywhere (read per corner).
//
// The material shaders of the render model ("Standard", "Unlit", "Transparent", "Sprite",
// "Particles", "Blades", and any a content adds) map onto these with uniform settings.

#include <array>
#include <memory>
#include <string>

#include "platform/render/gl/GlProgram.h"

namespace platform {

inline constexpr int kGlMaxLights = 4;

/// Attribute locations shared by the sources and the vertex layouts.
inline constexpr unsigned kAttrPosition = 0;
inline constexpr unsigned kAttrNormal = 1;
inline constexpr unsigned kAttrUV = 2;
inline constexpr unsigned kAttrColor = 3;
inline constexpr unsigned kAttrBladeRoot = 4;   // the blade's root, local
inline constexpr unsigned kAttrBladeUV = 5;     // texture coordinates at the root
inline constexpr unsigned kAttrBladeNormal = 6; // local surface normal at the root
inline constexpr unsigned kAttrBladeCorner = 7; // which of the blade's five corners
inline constexpr unsigned kAttrBladeAcross = 8; // local direction across the blade's face
inline constexpr unsigned kAttrBladeRandom = 9; // height and lean, tone: 0..1 each
/// A drawn copy's model matrix (four columns from here) and normal matrix (three columns after
/// them), per instance (GlInstances); the surface program's, so they may share the blades'
/// numbers, and they end under 16, the least number of attributes a driver must offer.
inline constexpr unsigned kAttrInstanceModel = 4;

/// The cover mask's red at and above which a blade is gone (the blade program's smoothstep
/// ends there), so a tile whose mask is all at least this draws nothing.
inline constexpr float kBladeGoneAt = 0.7f;

/// Texture units the programs read.
inline constexpr int kUnitMain = 0;
inline constexpr int kUnitMask = 1;

/// What a surface draw asks of the program, as bits of a variant's number: each set of needs is
/// a program of its own.
inline constexpr unsigned kSurfaceInstanced = 1; // model matrices per copy (GlInstances)
inline constexpr unsigned kSurfaceLit = 2;       // the view's lights
inline constexpr unsigned kSurfaceTextured = 4;  // the main texture
inline constexpr unsigned kSurfaceMasked = 8;    // the mask's blend toward a second colour
inline constexpr unsigned kGlSurfaceVariants = 16;

/// A variant's uniforms; -1 for those it does not have.
struct GlSurfaceUniforms {
    int model, viewProj, normalMatrix, color, lightDir, lightColor, lightCount, ambient, maskColor, maskMix;
};

struct GlBladeUniforms {
    int model, viewProj, normalMatrix, color, lightDir, lightColor, lightCount, ambient, height, width, time,
        flatUp, flatShade;
};

/// Blade program variants, a bit each: lit per corner by the root's normal (otherwise by
/// uFlatUp and uFlatShade, set once per field), and cut by the cover mask (otherwise whole).
inline constexpr int kBladeCurved = 1;
inline constexpr int kBladeMasked = 2;
inline constexpr int kBladeVariants = 4;

class GlShaders {
public:
    /// Builds every program for `dialect`; null (after the compiler's error lines) when one fails.
    [[nodiscard]] static std::unique_ptr<GlShaders> Build(GlslDialect dialect);

    /// The surface program of `variant` (kSurface* bits, below kGlSurfaceVariants).
    [[nodiscard]] const GlProgram& surface(unsigned variant) const noexcept { return *surface_[variant]; }
    [[nodiscard]] const GlProgram& blades(int variant) const noexcept {
        return *blades_[static_cast<std::size_t>(variant)];
    }
    [[nodiscard]] const GlSurfaceUniforms& surfaceUniforms(unsigned variant) const noexcept {
        return su_[variant];
    }
    [[nodiscard]] const GlBladeUniforms& bladeUniforms(int variant) const noexcept {
        return bu_[static_cast<std::size_t>(variant)];
    }

    /// The sources as written (without the dialect header), for tests that compile them.
    [[nodiscard]] static const char* SurfaceVertexSource() noexcept;
    [[nodiscard]] static const char* SurfaceFragmentSource() noexcept;
    [[nodiscard]] static const char* BladeVertexSource() noexcept;
    /// The blade vertex source with the defines of `variant` in front.
    [[nodiscard]] static std::string BladeVertexSource(int variant);
    [[nodiscard]] static const char* BladeFragmentSource() noexcept;
    /// The lines that make the surface sources into `variant`.
    [[nodiscard]] static std::string SurfaceDefines(unsigned variant);

private:
    using SurfacePrograms = std::array<std::unique_ptr<GlProgram>, kGlSurfaceVariants>;
    using BladePrograms = std::array<std::unique_ptr<GlProgram>, kBladeVariants>;
    GlShaders(SurfacePrograms surfaces, BladePrograms blades);

    SurfacePrograms surface_;
    BladePrograms blades_;
    std::array<GlSurfaceUniforms, kGlSurfaceVariants> su_{};
    std::array<GlBladeUniforms, kBladeVariants> bu_{};
};

} // namespace platform
