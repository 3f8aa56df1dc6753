/*
 * Works out a sprite's world size: 200 texels, half shown, at 100 per unit give 1.
 */
#include "platform/render/Sprite.h"

#include "platform/render/Texture2D.h"

namespace platform {

Vector2 Sprite::size() const noexcept {
    if (!texture || !(pixelsPerUnit > 0)) return {1, 1};
    return Vector2{texture->width() * uvRect.z, texture->height() * uvRect.w} / pixelsPerUnit;
}

} // namespace platform
