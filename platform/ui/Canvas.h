#pragma once
// Canvas: the screen canvas that UI elements hang under.
//
// Canvas space. Layouts are authored for a reference screen of 1080×1920 canvas pixels. The
// canvas is scaled to the window so that its reference height (or, when asked, its width)
// fills the screen; the other side grows or shrinks with the window's shape, so a 540×960
// window shows exactly 1080×1920 canvas pixels and a wider window shows more width.
// UI objects' world positions are canvas pixels from the bottom left of the screen, y up:
// the canvas places its own object at the centre of that space, so a child at local (0, 0)
// sits mid-screen and a panel moved to world height −600 is below the bottom edge.
//
// A screen canvas belongs on a root object (it places that object itself). Draw and hit order
// is the canvases' sorting order, then the hierarchy order, depth first: later objects are on
// top.
//
// World-space canvases. A canvas made with `renderMode = WorldSpace` is drawn inside the 3D
// scene instead of over it, depth-tested against it, by every camera whose culling mask takes
// the canvas object's layer. Its object may sit anywhere in the hierarchy and is placed like
// any scene object; the canvas does not move it. Its own rectangle is `referenceResolution`
// canvas pixels around the object's origin, and its transform carries canvas pixels into the
// world, so a scale of 0.01 makes 100 canvas pixels one world unit. Elements under it are the
// same Images and Texts as on screen (fill amount, radial fill, origin and clockwise keep
// their meaning, seen from the canvas's front, which faces −z before it is turned). It takes
// no pointer: taps go to screen canvases only.
//
// A station's ground ring, as content makes one (the ring at `root/1/0/2`):
//
//   auto& ringCanvas = station.AddChild("RingCanvas");                      // root/1
//   ringCanvas.AddComponent<Canvas>({.referenceResolution = {240, 240},
//                                     .renderMode = CanvasRenderMode::WorldSpace});
//   ringCanvas.transform().SetLocalPosition({0, 0.03f, 0});                 // just above the ground
//   ringCanvas.transform().SetLocalRotation(Euler(90, 0, 0));               // lying flat, facing up
//   ringCanvas.transform().SetLocalScale(Vector3(0.01f));                   // 240 px = 2.4 units
//   auto& holder = UIRect::CreateChild(ringCanvas, "Ring", {.fillParent = true});    // root/1/0
//   UIRect::CreateChild(holder.object(), "Track", {.fillParent = true}) ...          // root/1/0/0
//   UIRect::CreateChild(holder.object(), "Frame", {.fillParent = true}) ...          // root/1/0/1
//   auto& fill = UIRect::CreateChild(holder.object(), "Fill", {.fillParent = true}); // root/1/0/2
//   fill.object().AddComponent<Image>({.sprite = ring, .fillAmount = 0,
//                                      .fillMethod = FillMethod::Radial360, .fillOrigin = 2});
//
// The station then sets the fill image's `SetFillAmount` as the character dwells. With the
// canvas turned by (90, 0, 0) its up (+y) points to world +z, so origin 2 (top) starts the
// sweep at the ring's north side and "clockwise" is clockwise seen from above.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

/// Which reference side a canvas keeps when the window's shape differs from the reference.
/// Expand keeps whichever shows the whole reference: a narrow phone gets the reference width
/// and more height, a tablet the reference height and more width, and anchored elements take
/// the room that is left over.
enum class CanvasMatch { Height, Width, Expand };

/// Where a canvas is drawn: over the 3D views, or inside the scene as a flat object.
enum class CanvasRenderMode { ScreenSpace, WorldSpace };

struct CanvasDef {
    /// Screen canvases: the size layouts are authored for. World canvases: the canvas's own size.
    Vector2 referenceResolution{1080, 1920};
    CanvasMatch match = CanvasMatch::Height;
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpace;
    /// Screen canvases are drawn and hit in rising order of this, those of equal order in the
    /// order of their root objects: a HUD above the joystick's canvas takes the taps on its
    /// buttons however the scene was built.
    int sortingOrder = 0;
};

class Canvas : public Component {
public:
    using Definition = CanvasDef;
    /// A screen canvas with the reference size and matched side of `def`.
    explicit Canvas(CanvasDef def = {});
    ~Canvas() override;

    /// The canvas `object` belongs to (the nearest above it, itself included), or null.
    [[nodiscard]] static Canvas* Of(const SceneObject& object);

    /// The size layouts are authored for, in canvas pixels.
    [[nodiscard]] Vector2 referenceResolution() const noexcept { return def_.referenceResolution; }
    /// The reference side kept when the screen's shape differs.
    [[nodiscard]] CanvasMatch match() const noexcept { return def_.match; }
    /// Its place among the screen canvases (see CanvasDef).
    [[nodiscard]] int sortingOrder() const noexcept { return def_.sortingOrder; }
    void SetSortingOrder(int order) noexcept { def_.sortingOrder = order; }
    /// Whether it is drawn over the views or inside the scene.
    [[nodiscard]] CanvasRenderMode renderMode() const noexcept { return def_.renderMode; }
    /// True for a canvas drawn inside the 3D scene.
    [[nodiscard]] bool worldSpace() const noexcept { return def_.renderMode == CanvasRenderMode::WorldSpace; }
    /// Screen pixels per canvas pixel for the current screen size (1 for a world canvas, whose
    /// transform does the scaling).
    [[nodiscard]] float scaleFactor() const noexcept;
    /// The visible canvas in canvas pixels (the screen size over the scale factor); a world
    /// canvas's own size.
    [[nodiscard]] Vector2 size() const noexcept;

    /// The enabled world canvases on active objects, in the order they were enabled. Valid
    /// until a canvas is enabled, disabled or destroyed.
    [[nodiscard]] static const std::vector<Canvas*>& WorldCanvases() noexcept;

    /// A screen point (pixels from the top left) in canvas pixels from the bottom left.
    [[nodiscard]] Vector2 ScreenToCanvas(Vector2 screen) const noexcept;
    /// A canvas point (pixels from the bottom left) in screen pixels from the top left.
    [[nodiscard]] Vector2 CanvasToScreen(Vector2 canvas) const noexcept;

    /// Places the canvas object for the current screen size (the input system calls it when
    /// the screen changes; a new canvas does it when it wakes).
    void Refresh();

    /// Places the canvas for the current screen.
    void Awake() override;
    /// A world canvas joins the ones the renderer draws.
    void OnEnable() override;
    /// A world canvas leaves them.
    void OnDisable() override;

private:
    CanvasDef def_;
};

} // namespace platform
