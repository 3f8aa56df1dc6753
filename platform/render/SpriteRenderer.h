#pragma once
// SpriteRenderer: draws a sprite as a quad in the object's local XY plane, facing -z (toward a
// camera that looks along +z), tinted by `color`.

#include <memory>

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace platform {

class SpriteRenderer : public Renderer {
public:
    /// Starts with the engine's shared "Sprite" material.
    SpriteRenderer();
    /// Shows `sprite` with the shared "Sprite" material.
    explicit SpriteRenderer(std::shared_ptr<Sprite> sprite);

    /// The picture shown; null shows nothing.
    std::shared_ptr<Sprite> sprite;
    /// Multiplies the sprite's texels.
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

    [[nodiscard]] Bounds bounds() const override;
    [[nodiscard]] int drawCallCount() const override { return sprite && sharedMaterial() ? 1 : 0; }
};

} // namespace platform
