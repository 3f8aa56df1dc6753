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
// The canvas belongs on a root object (it places that object itself). Draw and hit order is
// the hierarchy order, depth first: later objects are on top.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

/// Which reference side a canvas keeps when the window's shape differs from the reference.
enum class CanvasMatch { Height, Width };

struct CanvasDef {
    Vector2 referenceResolution{1080, 1920};
    CanvasMatch match = CanvasMatch::Height;
};

class Canvas : public Component {
  public:
    using Definition = CanvasDef;
    explicit Canvas(CanvasDef def = {});

    /// The canvas `object` belongs to (the nearest above it, itself included), or null.
    [[nodiscard]] static Canvas* Of(const SceneObject& object);

    [[nodiscard]] Vector2 referenceResolution() const noexcept { return def_.referenceResolution; }
    [[nodiscard]] CanvasMatch match() const noexcept { return def_.match; }
    /// Screen pixels per canvas pixel for the current screen size.
    [[nodiscard]] float scaleFactor() const noexcept;
    /// The visible canvas in canvas pixels (the screen size over the scale factor).
    [[nodiscard]] Vector2 size() const noexcept;

    /// A screen point (pixels from the top left) in canvas pixels from the bottom left.
    [[nodiscard]] Vector2 ScreenToCanvas(Vector2 screen) const noexcept;
    /// A canvas point (pixels from the bottom left) in screen pixels from the top left.
    [[nodiscard]] Vector2 CanvasToScreen(Vector2 canvas) const noexcept;

    /// Places the canvas object for the current screen size (the input system calls it when
    /// the screen changes; a new canvas does it when it wakes).
    void Refresh();

    void Awake() override;

  private:
    CanvasDef def_;
};

} // namespace platform
