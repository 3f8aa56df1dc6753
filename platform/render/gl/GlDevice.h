#pragma once
// GlDevice: what every pass of the gl/ back end draws with — the programs, the uploaded
// meshes, textures and blade fields, the stream for per-frame geometry — and the draw-call
// count of the frame. It lives in one GL context and must go before the context does.

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/render/gl/GlBladeFields.h"
#include "platform/render/gl/GlMeshCache.h"
#include "platform/render/gl/GlShaders.h"
#include "platform/render/gl/GlStream.h"
#include "platform/render/gl/GlTextureCache.h"

namespace platform {

/// The directional lights and ambient light of one view, as the programs take them.
struct GlLighting {
    int count = 0;
    Vector3 direction[kGlMaxLights]{};
    Vector3 color[kGlMaxLights]{};
    Vector3 ambient{1, 1, 1};
};

/// One draw of the surface program.
struct GlSurfaceDraw {
    Matrix4 model{1.0f};
    Color color = Color::White();
    bool lit = false;
    /// 0 (or the white stand-in): the colour alone.
    unsigned mainTexture = 0;
    /// Blends toward `maskColor` where the mask's red is 1 (0: no mask).
    float maskMix = 0;
    unsigned mask = 0;
    Color maskColor = Color::White();
    /// The model matrices come per instance (GlInstances); `model` is not used.
    bool instanced = false;
};

class GlDevice {
public:
    explicit GlDevice(std::unique_ptr<GlShaders> shaders);

    /// Whether the context draws on the processor (Mesa's llvmpipe or softpipe, SwiftShader):
    /// such a driver fills a frame's triangles in on other threads once they are handed over,
    /// so handing the first ones over early overlaps the two; a tiling GPU would instead write
    /// its tiles out and read them back.
    [[nodiscard]] bool softwareRasteriser() const noexcept { return software_; }
    /// Whether a GL_RENDERER string names a software rasteriser.
    [[nodiscard]] static bool IsSoftwareRenderer(std::string_view renderer) noexcept;

    [[nodiscard]] GlShaders& shaders() noexcept { return *shaders_; }
    [[nodiscard]] GlTextureCache& textures() noexcept { return textures_; }
    [[nodiscard]] GlMeshCache& meshes() noexcept { return meshes_; }
    [[nodiscard]] GlBladeFields& bladeFields() noexcept { return bladeFields_; }
    [[nodiscard]] GlStream& stream() noexcept { return stream_; }

    /// Starts drawing with the surface programs, for a view of `viewProj` under `lighting`.
    void UseSurface(const Matrix4& viewProj, const GlLighting& lighting);
    /// Makes the surface variant `draw` needs current, sets its per-draw values and binds its
    /// textures; valid after UseSurface until another program is used.
    void SetSurface(const GlSurfaceDraw& draw);
    /// The surface variant (kSurface* bits) that draws `draw`.
    [[nodiscard]] unsigned SurfaceVariant(const GlSurfaceDraw& draw) const noexcept;
    /// Makes blade program `variant` (kBladeCurved, kBladeMasked) current for a view of
    /// `viewProj` under `lighting`.
    void UseBlades(const Matrix4& viewProj, const GlLighting& lighting, float time, int variant);

    /// Counts a draw call of the frame, just after it was asked for.
    void CountDraw();
    /// While on, on a software rasteriser, every draw is handed to the rasteriser's threads
    /// as soon as it is asked for (see GlScenePass); without one it does nothing.
    void HandOverEachDraw(bool on) noexcept { handOverEachDraw_ = on && software_; }
    /// Counts blades sent to be drawn in the frame.
    void CountBlades(int blades) noexcept { blades_ += blades; }
    [[nodiscard]] int drawCalls() const noexcept { return drawCalls_; }
    [[nodiscard]] int blades() const noexcept { return blades_; }
    void ResetDrawCalls() noexcept { drawCalls_ = blades_ = 0; }

    /// Drops the uploaded copies of what the model no longer has; once a frame.
    void Sweep();

    /// The inverse transpose of `model`'s turn and scale, which carries normals.
    [[nodiscard]] static glm::mat3 NormalMatrix(const Matrix4& model);

private:
    std::unique_ptr<GlShaders> shaders_;
    GlTextureCache textures_;
    GlMeshCache meshes_;
    GlBladeFields bladeFields_;
    GlStream stream_;
    // The view the surface variants draw under, and which of them have been given it.
    Matrix4 surfaceView_{1.0f};
    GlLighting surfaceLighting_;
    std::uint64_t surfaceViewSerial_ = 0;
    std::array<std::uint64_t, kGlSurfaceVariants> surfaceSerials_{};
    unsigned surfaceNow_ = kGlSurfaceVariants;
    int drawCalls_ = 0;
    int blades_ = 0;
    bool software_ = false;
    bool handOverEachDraw_ = false;
};

} // namespace platform
