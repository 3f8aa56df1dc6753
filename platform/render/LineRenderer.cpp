/*
 * Keeps the points of a line and works out the world-space box around it. Single points are
 * range-checked against the current count, so SetPositionCount or SetPositions has to make room
 * before SetPosition can fill a point in.
 */
#include "platform/render/LineRenderer.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Material.h"

namespace platform {

namespace {
const std::shared_ptr<Material>& LineMaterial() {
    // Made on first use and then shared, so a change to this material shows on every line that
    // still uses it.
    static const auto material = Material::Create({.name = "Default-Line", .shader = "Unlit"});
    return material;
}
} // namespace

LineRenderer::LineRenderer() : Renderer(RendererKind::Line) { SetSharedMaterial(LineMaterial()); }

void LineRenderer::SetPositionCount(int count) {
    positions_.resize(static_cast<std::size_t>(std::max(count, 0)), Vector3{0, 0, 0});
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Log::Error("line renderer on '" + object().Path() + "': no point " + std::to_string(index) +
                   " (it has " + std::to_string(positionCount()) + ")");
        return {0, 0, 0};
    }
    return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) {
        Log::Error("line renderer on '" + object().Path() + "': no point " + std::to_string(index) +
                   " (it has " + std::to_string(positionCount()) + ")");
        return;
    }
    positions_[static_cast<std::size_t>(index)] = position;
}

Bounds LineRenderer::bounds() const {
    // Without points there is no first point to start the box from; the result is a zero-size box
    // at the object's position.
    if (positions_.empty()) return {transform().position(), {0, 0, 0}};
    auto world = [this](const Vector3& p) { return useWorldSpace ? p : transform().TransformPoint(p); };
    Bounds box{world(positions_.front()), {0, 0, 0}};
    for (const auto& p : positions_)
        box.Encapsulate(world(p));
    // Half the wider end is added on each axis after the points are in world space, so the
    // object's scale does not affect it. Points (0, 0, 0) and (2, 0, 0) with widths 0.1 and 0.4
    // give extents (1.2, 0.2, 0.2).
    const float half = std::max(startWidth, endWidth) * 0.5f;
    box.extents += Vector3{half, half, half};
    return box;
}

} // namespace platform
