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

Vector2 UIRect::anchoredPosition() const noexcept { return XY(transform().localPosition()); }

void UIRect::SetAnchoredPosition(Vector2 position) noexcept {
    const float z = transform().localPosition().z;
    transform().SetLocalPosition({position.x, position.y, z});
}

Vector2 UIRect::size() const {
    if (!def_.fillParent) return def_.size;
    const Transform* parent = transform().parent();
    if (!parent) return def_.size;
    if (const auto* rect = parent->object().GetComponent<UIRect>()) return rect->size();
    if (const auto* canvas = parent->object().GetComponent<Canvas>()) return canvas->size();
    return def_.size;
}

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
    const Vector2 local = CanvasToLocal(canvasPoint);
    const Vector2 lo = localMin(), hi = localMax();
    return local.x >= lo.x && local.x <= hi.x && local.y >= lo.y && local.y <= hi.y;
}

} // namespace platform
