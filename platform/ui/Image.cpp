/*
 * Turns a fill amount into the outline of the visible part of an image, in unit-square coordinates
 * with y up. SetFillAmount keeps the amount within 0 to 1, and FilledShape builds a rectangle or a
 * radial fan from it, empty at 0.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The point where a ray from the centre of the unit square at `degrees` leaves the square.
Vector2 EdgePoint(float degrees) {
    const float r = degrees * Math::Deg2Rad;
    const Vector2 direction{std::cos(r), std::sin(r)};
    // Scales the ray until its larger component is 0.5: at 45 degrees that gives the corner (1,
    // 1).
    const float reach = 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
    return Vector2{0.5f, 0.5f} + direction * reach;
}

float Wrap360(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360.0f : wrapped;
}

std::vector<Vector2> RadialShape(float amount, int origin, bool clockwise) {
    // Start directions in the usual counter-clockwise angle from +x: bottom, right, top, left.
    static constexpr float kStart[] = {-90, 0, 90, 180};
    const float start = kStart[origin >= 0 && origin <= 3 ? origin : 0];
    const float sweep = amount * 360.0f;
    const float turn = clockwise ? -1.0f : 1.0f;

    std::vector<std::pair<float, Vector2>> corners; // (how far into the sweep, corner)
    for (const float cornerAngle : {45.0f, 135.0f, 225.0f, 315.0f}) {
        // From the top, clockwise, with amount 0.25, start is 90 and sweep is 90. Only the 45
        // degree corner lies inside, at 45 along, so the shape is (0.5, 0.5), (0.5, 1), (1, 1),
        // (1, 0.5).
        const float along = Wrap360((cornerAngle - start) * turn);
        if (along > 0 && along < sweep) corners.emplace_back(along, EdgePoint(cornerAngle));
    }
    std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    std::vector<Vector2> shape{{0.5f, 0.5f}, EdgePoint(start)};
    for (const auto& [along, corner] : corners)
        shape.push_back(corner);
    shape.push_back(EdgePoint(start + turn * sweep));
    return shape;
}

} // namespace

Image::Image(ImageDef def)
    : Graphic(def.color, def.raycastTarget), sprite_(std::move(def.sprite)), fillMethod_(def.fillMethod),
      fillOrigin_(def.fillOrigin), fillClockwise_(def.fillClockwise), fillCenter_(def.fillCenter) {
    SetFillAmount(def.fillAmount);
}

void Image::SetFillAmount(float amount) noexcept {
    // NaN is caught first because clamp's comparisons would let it through.
    fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

std::vector<Vector2> Image::FilledShape() const {
    const float a = fillAmount_;
    if (a <= 0) return {};
    const bool fromFar = fillOrigin_ == 1; // right, or top
    switch (fillMethod_) {
    case FillMethod::Horizontal: {
        const float x0 = fromFar ? 1 - a : 0, x1 = fromFar ? 1 : a;
        return {{x0, 0}, {x0, 1}, {x1, 1}, {x1, 0}};
    }
    case FillMethod::Vertical: {
        const float y0 = fromFar ? 1 - a : 0, y1 = fromFar ? 1 : a;
        return {{0, y0}, {0, y1}, {1, y1}, {1, y0}};
    }
    case FillMethod::Radial360:
        // At a full turn the start and end rays coincide, so the plain square is returned instead
        // of a fan.
        if (a >= 1) return {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        return RadialShape(a, fillOrigin_, fillClockwise_);
    }
    return {};
}

} // namespace platform
