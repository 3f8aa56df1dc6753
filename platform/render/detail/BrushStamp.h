#pragma once
// BrushStamp: lays one brush stamp into a texture, centred at texture coordinates `uv`, its
// square mapped onto the texels through the surface's `uvPerWorld` (see SurfaceMapping).
// Returns true when the stamp's square overlaps the texture.

#include <glm/mat2x2.hpp>

#include "platform/core/Math.h"

namespace platform {

class Texture;
struct Brush;

namespace detail {

bool StampBrush(Texture& target, const Brush& brush, const Vector2& uv, const glm::mat2& uvPerWorld);

} // namespace detail
} // namespace platform
