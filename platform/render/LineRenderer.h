#pragma once
// LineRenderer: a strip through a list of points, `startWidth` wide at the first and
// `endWidth` at the last, its colour blending from `startColor` to `endColor`. Points are in
// world space unless `useWorldSpace` is off, then in the object's local space.

#include <vector>

#include "platform/render/Renderer.h"

namespace platform {

class LineRenderer : public Renderer {
public:
    /// Starts with the engine's shared unlit line material.
    LineRenderer();

    /// Number of points.
    [[nodiscard]] int positionCount() const noexcept { return static_cast<int>(positions_.size()); }
    /// Grows (new points at the origin) or shrinks the list; negative counts as 0.
    void SetPositionCount(int count);
    /// Point `index`; (0, 0, 0) with an error line when there is no such point.
    [[nodiscard]] Vector3 GetPosition(int index) const;
    /// Moves point `index`; an index outside the list is refused with an error line.
    void SetPosition(int index, const Vector3& position);
    [[nodiscard]] const std::vector<Vector3>& positions() const noexcept { return positions_; }
    /// Replaces every point (the count follows).
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }

    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    bool useWorldSpace = true;
    /// Joins the last point back to the first.
    bool loop = false;

    [[nodiscard]] Bounds bounds() const override;
    [[nodiscard]] int drawCallCount() const override {
        return positions_.size() >= 2 && sharedMaterial() ? 1 : 0;
    }

private:
    std::vector<Vector3> positions_;
};

} // namespace platform
