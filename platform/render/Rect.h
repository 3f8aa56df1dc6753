#pragma once
// Rect: an axis-aligned rectangle from its lower-left corner and its size.

#include "platform/core/Math.h"

namespace platform {

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    /// Lower-left corner, upper-right corner, size; Contains includes the edges.
    [[nodiscard]] Vector2 min() const noexcept { return {x, y}; }
    [[nodiscard]] Vector2 max() const noexcept { return {x + width, y + height}; }
    [[nodiscard]] Vector2 size() const noexcept { return {width, height}; }
    [[nodiscard]] bool Contains(const Vector2& p) const noexcept {
        return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace platform
