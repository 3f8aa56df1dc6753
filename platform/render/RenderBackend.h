#pragma once
// RenderBackend: the seam between the scene model and whatever draws it. The render module
// (RenderModule) gathers each frame what is to be drawn and hands it over one camera view at
// a time; a back end turns that into pixels (gl/) or only counts it (null/).
//
// Per frame: BeginFrame, then DrawView once per enabled camera in rising depth order, then
// EndFrame. Everything a view points at lives at least until EndFrame. The back end only reads
// the model: meshes, materials and textures carry revision counters so it can keep uploaded
// copies and refresh just what changed.
//
// What a view's renderers hold, by kind():
//   Mesh       MeshRenderer: mesh() (local space) drawn with transform().localToWorldMatrix();
//              sub-mesh i with sharedMaterials()[i]
//   Sprite     SpriteRenderer: sprite (texture, uvRect), color, pivot, size(), flip flags; a quad
//              in local XY facing -z
//   Line       LineRenderer: positions(), widths, colours, useWorldSpace, loop
//   Particles  ParticleSystem: particles() in world space, camera-facing billboards
//   Terrain    Terrain: terrainData (size, detail layers), detailColors, ground material
// Materials name their shader (see ShaderLibrary.h for the engine's) and hold colours,
// floats and textures by property id; a shader that drawsBlades() grows a blade field over
// its mesh (see BladeFieldDef in Shader.h).

#include <span>
#include <string_view>

#include "platform/core/Math.h"

namespace platform {

class Camera;
class Light;
class Renderer;
class RenderTexture;

struct RenderView {
    const Camera* camera = nullptr;
    /// Where to draw; null is the screen.
    RenderTexture* target = nullptr;
    int width = 0;
    int height = 0;
    Matrix4 view{1.0f};
    Matrix4 projection{1.0f};
    Vector3 cameraPosition{0, 0, 0};
    Color backgroundColor{};
    /// Enabled lights on active objects.
    std::span<const Light* const> lights{};
    Color ambientLight{};
    /// Enabled renderers on active objects in the camera's culling mask, in the order they
    /// were enabled; sorting by queue, sortingOrder and distance is the back end's.
    std::span<const Renderer* const> renderers{};
};

struct RenderStats {
    int views = 0;
    int drawCalls = 0;
    /// Grass blades (or other blade-field blades) sent to be drawn; 0 where a back end draws none.
    int blades = 0;
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    /// "null", "gl", … for log lines.
    [[nodiscard]] virtual std::string_view name() const noexcept = 0;
    /// Starts a frame on a screen of `width` × `height` pixels.
    virtual void BeginFrame(int width, int height) = 0;
    /// Draws one camera's view.
    virtual void DrawView(const RenderView& view) = 0;
    /// Ends the frame (a window back end presents it).
    virtual void EndFrame() = 0;
    /// What the last finished frame drew.
    [[nodiscard]] virtual RenderStats lastFrame() const noexcept = 0;
    /// False for a back end that only counts: the render module then skips the upkeep that only
    /// pixels need (merged meshes giving up members that moved).
    [[nodiscard]] virtual bool drawsPixels() const noexcept { return true; }
};

} // namespace platform
