#pragma once
// SpriteRenderer: draws a sprite (the same picture value UI images show) as a quad in the
// object's local XY plane, facing -z (toward a camera that looks along +z), its texels
// multiplied by `color`. In the world the quad is the sprite's covered pixels over
// `pixelsPerUnit` wide and high, with the object's origin at `pivot` (a fraction of that
// size from the lower-left corner).

#include "platform/render/Renderer.h"
#include "platform/ui/Sprite.h"

namespace platform {

class SpriteRenderer : public Renderer {
public:
    /// Starts with the engine's shared "Sprite" material and no picture.
    SpriteRenderer();
    /// Shows `sprite` with the shared "Sprite" material.
    explicit SpriteRenderer(Sprite sprite);

    /// The picture shown; one without a texture shows nothing.
    Sprite sprite;
    Color color = Color::White();
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    bool flipX = false;
    bool flipY = false;

    /// Width and height of the quad in world units (1 × 1 without a texture).
    [[nodiscard]] Vector2 size() const noexcept;
    [[nodiscard]] Bounds bounds() const override;
    [[nodiscard]] int drawCallCount() const override { return sprite.texture && sharedMaterial() ? 1 : 0; }
};

} // namespace platform
