#pragma once
// UIRect: the placement of a UI element on its canvas.
//
// The element's object is an ordinary scene object; its transform carries the position, so
// tweens and code that move transforms move UI elements too. Size and pivot are the rectangle
// around the transform's origin, before its scale and rotation.
//
// Anchors pin an element to a spot of its parent's rectangle (the parent's UIRect, or the
// whole canvas), so a layout authored at 1080×1920 holds on any screen shape:
//   anchor point      parent's bottom left + parent's size × anchor (0..1 each axis); with
//                     anchorMin ≠ anchorMax on an axis, the point between them at the pivot
//   anchored position canvas pixels from the anchor point to this element's pivot
//   stretching        on an axis where anchorMin ≠ anchorMax the side is the parent's span
//                     between them plus `size` (0 fits it exactly, −80 leaves 40 each side)
// The transform's local position is the anchor point plus the anchored position. When the
// parent's rectangle changes (the screen was resized, the parent's size set) the element is
// moved by as much as its anchor point moved, so whatever moved it in between (a tween, a
// slide-out) is kept. The default anchor, the parent's centre, is where a centred parent has
// its origin: such content is placed exactly as before anchors existed.
//
//   // the money counter, pinned 40 px in from the top-left corner of any screen:
//   UIRect::CreateChild(hud, "Money", {.size = {380, 104}, .pivot = {0, 1},
//                                      .anchorMin = {0, 1}, .anchorMax = {0, 1}}, {40, -40});
//
// World space for UI objects is canvas space (see Canvas.h): canvas pixels from the bottom
// left of the screen, y up.

#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class Canvas;

struct UIRectDef {
    /// Width and height in canvas pixels.
    Vector2 size{100, 100};
    /// The point the position refers to, 0..1 of the size from the bottom left.
    Vector2 pivot{0.5f, 0.5f};
    /// Takes the parent's size (its UIRect, or the whole canvas) instead of `size`: backdrops
    /// and touch areas that cover the screen whatever its shape. Same as anchors (0, 0)–(1, 1)
    /// with a size of 0.
    bool fillParent = false;
    /// The parent's spot the element hangs from, 0..1 of the parent's size from its bottom left
    /// (see the header's top); the centre by default.
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
};

class UIRect : public Component {
public:
    using Definition = UIRectDef;
    explicit UIRect(UIRectDef def = {});

    /// Creates a child object of `parent` named `name` with a UIRect at anchored `position`.
    static UIRect& CreateChild(SceneObject& parent, std::string name, UIRectDef def = {},
                               Vector2 position = {0, 0});

    /// Canvas pixels from the anchor point to this element's pivot.
    [[nodiscard]] Vector2 anchoredPosition() const;
    /// Places the pivot `position` canvas pixels from the anchor point.
    void SetAnchoredPosition(Vector2 position);
    /// The size in canvas pixels (the parent's when `fillParent`; stretched along an axis
    /// whose anchors differ).
    [[nodiscard]] Vector2 size() const;
    /// Sets `size` and keeps the children on their anchors.
    void SetSize(Vector2 size);
    [[nodiscard]] Vector2 pivot() const noexcept { return def_.pivot; }
    void SetPivot(Vector2 pivot) noexcept { def_.pivot = pivot; }
    [[nodiscard]] bool fillParent() const noexcept { return def_.fillParent; }
    void SetFillParent(bool fill) noexcept { def_.fillParent = fill; }
    [[nodiscard]] Vector2 anchorMin() const noexcept { return def_.anchorMin; }
    [[nodiscard]] Vector2 anchorMax() const noexcept { return def_.anchorMax; }
    /// Hangs the element from new anchors, keeping its anchored position.
    void SetAnchors(Vector2 anchorMin, Vector2 anchorMax);
    /// The anchor point in the parent's space; (0, 0) under an object that has no rectangle.
    [[nodiscard]] Vector2 AnchorPoint() const;
    /// Moves the element (and everything below it) by as much as its anchor point moved since
    /// it was last placed. The canvas calls it when the screen changes; idempotent.
    void ApplyAnchors();

    /// The rectangle in the element's own unscaled space: its pivot at the origin.
    [[nodiscard]] Vector2 localMin() const;
    [[nodiscard]] Vector2 localMax() const;
    /// The four corners in canvas space (bottom left, top left, top right, bottom right),
    /// after the scale and rotation of the element and its parents.
    [[nodiscard]] std::array<Vector2, 4> CanvasCorners() const;
    /// The same corners as world points: canvas space with z for a screen canvas, the scene's
    /// world for an element of a world canvas.
    [[nodiscard]] std::array<Vector3, 4> WorldCorners() const;
    /// The centre of the rectangle in canvas space.
    [[nodiscard]] Vector2 CanvasCenter() const;
    /// The corners in screen pixels from the top left (same order); zeros without a canvas.
    [[nodiscard]] std::array<Vector2, 4> ScreenCorners() const;
    /// The centre of the rectangle in screen pixels from the top left.
    [[nodiscard]] Vector2 ScreenCenter() const;
    /// True when the canvas-space point lies inside the rectangle. A rectangle scaled to zero
    /// on either axis contains nothing.
    [[nodiscard]] bool Contains(Vector2 canvasPoint) const;
    /// Converts a canvas-space point into the element's own space (pivot at the origin); for a
    /// direct child that is the anchored position that puts it there.
    [[nodiscard]] Vector2 CanvasToLocal(Vector2 canvasPoint) const;

    /// Hangs a new element on its anchors (a position set before counts as anchored).
    void Awake() override;

private:
    /// The parent's rectangle in its own space (bottom left and size); false when the parent
    /// has neither a UIRect nor a canvas.
    bool ParentRect(Vector2& min, Vector2& size) const;
    void ApplyChildAnchors();

    UIRectDef def_;
    // The anchor point the transform's local position includes now.
    Vector2 applied_{0, 0};
};

} // namespace platform
