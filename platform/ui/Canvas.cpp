#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"

namespace platform {

Canvas::Canvas(CanvasDef def) : def_(def) {
    // A zero reference side would divide by zero in every conversion.
    def_.referenceResolution = glm::max(def_.referenceResolution, Vector2{1, 1});
}

Canvas* Canvas::Of(const SceneObject& object) { return object.GetComponentInParent<Canvas>(); }

float Canvas::scaleFactor() const noexcept {
    const Vector2 screen = Input::screenSize();
    return def_.match == CanvasMatch::Height ? screen.y / def_.referenceResolution.y
                                             : screen.x / def_.referenceResolution.x;
}

Vector2 Canvas::size() const noexcept { return Input::screenSize() / scaleFactor(); }

Vector2 Canvas::ScreenToCanvas(Vector2 screen) const noexcept {
    const float k = scaleFactor();
    return {screen.x / k, (Input::screenSize().y - screen.y) / k};
}

Vector2 Canvas::CanvasToScreen(Vector2 canvas) const noexcept {
    const float k = scaleFactor();
    return {canvas.x * k, Input::screenSize().y - canvas.y * k};
}

void Canvas::Refresh() {
    if (transform().parent()) return; // a nested canvas is placed by its parents
    const Vector2 half = size() * 0.5f;
    transform().SetLocalPosition({half.x, half.y, 0});
}

void Canvas::Awake() { Refresh(); }

} // namespace platform
