#pragma once
// UIRect: the placement of a UI element on its canvas.
//
// The element's object is an ordinary scene object; its transform carries the position, so
// tweens and code that move transforms move UI elements too. The anchored position is the
// transform's local position: canvas pixels from the parent's pivot (the parent's centre with
// the default centred pivot) to this element's pivot. Size and pivot are the rectangle around
// that point, before the transform's scale and rotation.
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
    /// and touch areas that cover the screen whatever its shape.
    bool fillParent = false;
};

class UIRect : public Component {
public:
    using Definition = UIRectDef;
    explicit UIRect(UIRectDef def = {});

    /// Creates a child object of `parent` named `name` with a UIRect at anchored `position`.
    static UIRect& CreateChild(SceneObject& parent, std::string name, UIRectDef def = {},
                               Vector2 position = {0, 0});

    /// Canvas pixels from the parent's pivot to this element's pivot.
    [[nodiscard]] Vector2 anchoredPosition() const noexcept;
    void SetAnchoredPosition(Vector2 position) noexcept;
    /// The size in canvas pixels (the parent's when `fillParent`).
    [[nodiscard]] Vector2 size() const;
    void SetSize(Vector2 size) noexcept { def_.size = size; }
    [[nodiscard]] Vector2 pivot() const noexcept { return def_.pivot; }
    void SetPivot(Vector2 pivot) noexcept { def_.pivot = pivot; }
    [[nodiscard]] bool fillParent() const noexcept { return def_.fillParent; }
    void SetFillParent(bool fill) noexcept { def_.fillParent = fill; }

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

private:
    UIRectDef def_;
};

} // namespace platform
