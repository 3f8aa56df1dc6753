#pragma once
// Sprite: the picture an Image shows, as a name and a texture handle of the render layer.
//
// The UI keeps only the handle; the render layer makes the texture, owns how it is drawn and
// keeps it alive through the shared pointer. An empty sprite draws the image's plain colour.

#include <memory>
#include <string>

#include "platform/core/Math.h"

namespace platform {

class Texture2D;

struct Sprite {
    /// The name content gave the picture (for logs, probes and look-ups).
    std::string name;
    /// The texture it is drawn from; null until the render layer supplies one.
    std::shared_ptr<const Texture2D> texture;
    /// The part of the texture the sprite covers, in 0..1 texture coordinates (x, y, w, h).
    Vector4 uvRect{0, 0, 1, 1};

    [[nodiscard]] bool empty() const noexcept { return name.empty() && !texture; }
};

} // namespace platform
