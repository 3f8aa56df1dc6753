#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/ui/UIRect.h"

namespace platform {

namespace {
std::vector<Canvas*>& WorldList() {
    static std::vector<Canvas*> list;
    return list;
}
} // namespace

Canvas::Canvas(CanvasDef def) : def_(def) {
    // A zero reference side would divide by zero in every conversion.
    def_.referenceResolution = glm::max(def_.referenceResolution, Vector2{1, 1});
}

// However the scene ends, a freed canvas must not stay on the list the renderer walks.
Canvas::~Canvas() { std::erase(WorldList(), this); }

Canvas* Canvas::Of(const SceneObject& object) { return object.GetComponentInParent<Canvas>(); }

float Canvas::scaleFactor() const noexcept {
    if (worldSpace()) return 1;
    const Vector2 screen = Input::screenSize();
    const float byHeight = screen.y / def_.referenceResolution.y;
    const float byWidth = screen.x / def_.referenceResolution.x;
    switch (def_.match) {
    case CanvasMatch::Width:
        return byWidth;
    case CanvasMatch::Expand:
        return std::min(byWidth, byHeight);
    case CanvasMatch::Height:
        break;
    }
    return byHeight;
}

Vector2 Canvas::size() const noexcept {
    return worldSpace() ? def_.referenceResolution : Input::screenSize() / scaleFactor();
}

const std::vector<Canvas*>& Canvas::WorldCanvases() noexcept { return WorldList(); }

Vector2 Canvas::ScreenToCanvas(Vector2 screen) const noexcept {
    const float k = scaleFactor();
    return {screen.x / k, (Input::screenSize().y - screen.y) / k};
}

Vector2 Canvas::CanvasToScreen(Vector2 canvas) const noexcept {
    const float k = scaleFactor();
    return {canvas.x * k, Input::screenSize().y - canvas.y * k};
}

void Canvas::Refresh() {
    // A nested canvas is placed by its parents, a world canvas by content.
    if (!worldSpace() && !transform().parent()) {
        const Vector2 half = size() * 0.5f;
        transform().SetLocalPosition({half.x, half.y, 0});
    }
    // The canvas's size may have changed with the screen: elements follow their anchors.
    for (Transform* child : transform().children()) {
        if (auto* rect = child->object().GetComponent<UIRect>()) rect->ApplyAnchors();
    }
}

void Canvas::Awake() { Refresh(); }

void Canvas::OnEnable() {
    if (worldSpace()) WorldList().push_back(this);
}

void Canvas::OnDisable() { std::erase(WorldList(), this); }

} // namespace platform
