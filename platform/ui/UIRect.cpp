/*
 * Works out a rectangle's size and anchor point from its parent whenever they are asked for, and
 * keeps the transform in step. The transform's local position includes an anchor point, and
 * `applied_` remembers which one, so a layout change can shift the element by the difference alone
 * and then go on to its children. Corner and hit queries start from the local rectangle and pass
 * through the transform to canvas space, then through the canvas to the screen.
 */
#include "platform/ui/UIRect.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace platform {

namespace {
Vector2 XY(const Vector3& v) { return {v.x, v.y}; }
} // namespace

UIRect::UIRect(UIRectDef def) : def_(def) {}

UIRect& UIRect::CreateChild(SceneObject& parent, std::string name, UIRectDef def, Vector2 position) {
    SceneObject& child = parent.AddChild(std::move(name));
    UIRect& rect = child.AddComponent<UIRect>(def);
    rect.SetAnchoredPosition(position);
    return rect;
}

// A UIRect on the parent wins over a Canvas on the same object. `min` is relative to the parent's
// pivot: a 200×100 parent with a centred pivot gives (-100, -50).
bool UIRect::ParentRect(Vector2& min, Vector2& size) const {
    const Transform* parent = transform().parent();
    if (!parent) return false;
    if (const auto* rect = parent->object().GetComponent<UIRect>()) {
        size = rect->size();
        min = rect->localMin();
        return true;
    }
    if (const auto* canvas = parent->object().GetComponent<Canvas>()) {
        // A canvas's own object sits at its middle.
        size = canvas->size();
        min = -size * 0.5f;
        return true;
    }
    return false;
}

Vector2 UIRect::size() const {
    Vector2 parentMin, parentSize;
    // With no parent rectangle there is nothing to fill or stretch along, so the defined size
    // holds even with `fillParent`.
    if (!ParentRect(parentMin, parentSize)) return def_.size;
    if (def_.fillParent) return parentSize;
    Vector2 out = def_.size;
    for (int axis = 0; axis < 2; ++axis) {
        const float span = def_.anchorMax[axis] - def_.anchorMin[axis];
        // On a stretched axis `size` is an addition: a parent 1080 wide, anchors 0 and 1 and a
        // size of -80 give 1000.
        if (span != 0) out[axis] = parentSize[axis] * span + def_.size[axis];
    }
    return out;
}

Vector2 UIRect::AnchorPoint() const {
    Vector2 parentMin, parentSize;
    if (!ParentRect(parentMin, parentSize)) return {0, 0};
    const Vector2 lo = def_.fillParent ? Vector2{0, 0} : def_.anchorMin;
    const Vector2 hi = def_.fillParent ? Vector2{1, 1} : def_.anchorMax;
    // For a centred parent 1080 wide the minimum is -540: anchors both at 0 give x = -540, while
    // anchors 0 and 1 with pivot 0.5 give x = 0.
    return parentMin + parentSize * (lo + (hi - lo) * def_.pivot);
}

// Subtracts the anchor point the transform includes now, not a fresh one, so the result holds even
// if the parent has changed since.
Vector2 UIRect::anchoredPosition() const { return XY(transform().localPosition()) - applied_; }

void UIRect::SetAnchoredPosition(Vector2 position) {
    // Must be stored together with the position that includes it, or later reads and shifts would
    // be off by the difference.
    applied_ = AnchorPoint();
    const float z = transform().localPosition().z;
    transform().SetLocalPosition({applied_.x + position.x, applied_.y + position.y, z});
}

void UIRect::SetSize(Vector2 size) {
    def_.size = size;
    // The element's own anchor point does not depend on its size; this call is here to carry the
    // change to the children.
    ApplyAnchors();
}

void UIRect::SetAnchors(Vector2 anchorMin, Vector2 anchorMax) {
    // Read before SetAnchoredPosition replaces `applied_`, which this value is measured from.
    const Vector2 position = anchoredPosition();
    def_.anchorMin = anchorMin;
    def_.anchorMax = anchorMax;
    SetAnchoredPosition(position);
    ApplyChildAnchors(); // a stretched element's size follows its anchors
}

void UIRect::ApplyAnchors() {
    const Vector2 point = AnchorPoint();
    // If the point moves from x = -540 to -600, an element at -500 goes to -560 and stays 40 in. A
    // second call finds the points equal and moves nothing.
    if (point != applied_) {
        const Vector3 local = transform().localPosition();
        transform().SetLocalPosition(
            {local.x + point.x - applied_.x, local.y + point.y - applied_.y, local.z});
        applied_ = point;
    }
    // Runs even when this element stayed put, because its size may have changed around a fixed
    // anchor point.
    ApplyChildAnchors();
}

void UIRect::ApplyChildAnchors() {
    for (Transform* child : transform().children()) {
        // A child without a UIRect ends the descent, so rectangles below it are not updated from
        // here.
        if (auto* rect = child->object().GetComponent<UIRect>()) rect->ApplyAnchors();
    }
}

// `applied_` starts at zero, so a local position set earlier on the transform is kept as an offset
// from the anchor point.
void UIRect::Awake() { ApplyAnchors(); }

// With pivot (0, 1) and size 380×104 the rectangle runs from (0, -104) to (380, 0).
Vector2 UIRect::localMin() const { return -def_.pivot * size(); }
Vector2 UIRect::localMax() const { return (Vector2{1, 1} - def_.pivot) * size(); }

std::array<Vector3, 4> UIRect::WorldCorners() const {
    const Vector2 lo = localMin(), hi = localMax();
    const Transform& t = transform();
    return {t.TransformPoint({lo.x, lo.y, 0}), t.TransformPoint({lo.x, hi.y, 0}),
            t.TransformPoint({hi.x, hi.y, 0}), t.TransformPoint({hi.x, lo.y, 0})};
}

std::array<Vector2, 4> UIRect::CanvasCorners() const {
    const auto world = WorldCorners();
    return {XY(world[0]), XY(world[1]), XY(world[2]), XY(world[3])};
}

Vector2 UIRect::CanvasCenter() const {
    const Vector2 centre = (localMin() + localMax()) * 0.5f;
    return XY(transform().TransformPoint({centre.x, centre.y, 0}));
}

std::array<Vector2, 4> UIRect::ScreenCorners() const {
    const Canvas* canvas = Canvas::Of(object());
    if (!canvas) return {};
    auto corners = CanvasCorners();
    for (Vector2& c : corners)
        c = canvas->CanvasToScreen(c);
    return corners;
}

Vector2 UIRect::ScreenCenter() const {
    const Canvas* canvas = Canvas::Of(object());
    return canvas ? canvas->CanvasToScreen(CanvasCenter()) : Vector2{0, 0};
}

Vector2 UIRect::CanvasToLocal(Vector2 canvasPoint) const {
    return XY(transform().InverseTransformPoint({canvasPoint.x, canvasPoint.y, 0}));
}

bool UIRect::Contains(Vector2 canvasPoint) const {
    // A scaled-to-zero element (a button that grows in later) has no inverse; it is not there.
    const Vector3 scale = transform().lossyScale();
    if (std::abs(scale.x) < 1e-6f || std::abs(scale.y) < 1e-6f) return false;
    // Comparing in the element's own space lets a rotated or scaled rectangle be tested with plain
    // bounds. Points on an edge count as inside.
    const Vector2 local = CanvasToLocal(canvasPoint);
    const Vector2 lo = localMin(), hi = localMax();
    return local.x >= lo.x && local.x <= hi.x && local.y >= lo.y && local.y <= hi.y;
}

} // namespace platform
