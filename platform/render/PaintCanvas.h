#pragma once
// PaintCanvas: a surface that brushes paint into. At set-up (when it wakes) it makes its paint
// texture and installs it in `textureSlot` of its renderer's own material instance number
// `materialIndex`, replacing what the slot held — so each canvas paints only its own object,
// even when several objects share one material. The paint texture starts as a copy of the
// replaced texture (when `copyExisting` and there was one), else filled with `clearColor`.
//
// Paint() maps a world point onto the mesh of the renderer's object (see
// detail/SurfaceMapping.h): the texel under the point, and the brush's size and turn measured
// along the surface in world units, whatever the object's position, rotation and scale.
//
// Set-up problems (no renderer, no mesh, no texture coordinates, a slot the material lacks)
// are one error line naming the object; the canvas then paints nothing, or, for a missing
// slot, paints its texture without showing it.

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Texture.h"
#include "platform/render/detail/SurfaceMapping.h"

namespace platform {

class Material;
class MeshRenderer;
class Renderer;
class RenderTexture;
struct Brush;

struct PaintCanvasDef {
    /// The material slot the paint texture replaces (a blade field's cover mask, for one).
    std::string textureSlot = "_MainTex";
    int materialIndex = 0;
    int width = 512;
    int height = 512;
    TextureFormat format = TextureFormat::RGBA8;
    Color clearColor = Color::Clear();
    bool copyExisting = true;
};

class PaintCanvas : public Component, public PaintCanvasDef {
public:
    /// What AddComponent<PaintCanvas>({...}) takes.
    using Definition = PaintCanvasDef;

    /// A canvas with the default settings, or with `def`.
    PaintCanvas() = default;
    explicit PaintCanvas(const PaintCanvasDef& def) : PaintCanvasDef(def) {}

    /// The renderer whose material receives the paint texture; this object's when not set
    /// before set-up.
    Ref<MeshRenderer> meshRenderer;

    /// Sets up as the object wakes, before any Start reads the material slot.
    void Awake() override { SetUp(); }
    /// Makes and installs the paint texture; runs once (later calls return the first result).
    bool SetUp();
    [[nodiscard]] bool isSetUp() const noexcept { return texture_ != nullptr; }
    /// Sets up, now, every canvas of the active scene that paints into `renderer` and has not
    /// set up yet, those on inactive objects too. For code that reads a material slot at Start:
    /// a canvas whose object has not woken still leaves in the slot what it will replace.
    static void SetUpCanvasesOf(const Renderer& renderer);

    /// The paint texture; null before set-up. Its ChannelMean gives the painted share in O(1).
    [[nodiscard]] const std::shared_ptr<RenderTexture>& texture() const noexcept { return texture_; }
    /// The material instance the texture was installed in; null before set-up or when it could not be.
    [[nodiscard]] const std::shared_ptr<Material>& material() const noexcept { return material_; }

    /// Stamps `brush` centred at the surface point under `worldPoint`. True when the stamp
    /// touched the paint texture; false when it missed, or the canvas is not set up, disabled
    /// or on an inactive object.
    bool Paint(const Brush& brush, const Vector3& worldPoint);
    /// The texture coordinates of the surface point under `worldPoint` (outside 0..1 beside the
    /// surface); none without a usable mesh.
    [[nodiscard]] std::optional<Vector2> WorldToUV(const Vector3& worldPoint);

private:
    std::optional<detail::SurfacePoint> MapPoint(const Vector3& worldPoint);

    std::shared_ptr<RenderTexture> texture_;
    std::shared_ptr<Material> material_;
    detail::SurfaceMapping mapping_;
    bool setUpDone_ = false;
};

} // namespace platform
