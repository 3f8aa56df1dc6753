#pragma once
// Sprite: a picture cut from a texture, as sprite renderers and UI images show it. A plain
// value: copies share the texture, which the shared pointer keeps alive.
//
// `uvRect` is the part of the texture shown, in 0..1 texture coordinates (x, y, width,
// height; y from the bottom). In the world a sprite is its covered pixels over
// `pixelsPerUnit` wide and high, with its object's origin at `pivot` (a fraction of its size,
// from the lower-left corner).

#include <memory>
#include <string>

#include "platform/core/Math.h"

namespace platform {

class Texture2D;

struct Sprite {
    /// The name content gave the picture (for logs, probes and look-ups).
    std::string name{};
    std::shared_ptr<const Texture2D> texture{};
    Vector4 uvRect{0, 0, 1, 1};
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;

    /// True when there is no picture to draw.
    [[nodiscard]] bool empty() const noexcept { return name.empty() && !texture; }
    /// Width and height in world units; 1 × 1 without a texture.
    [[nodiscard]] Vector2 size() const noexcept;
};

} // namespace platform
