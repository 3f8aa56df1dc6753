#pragma once
// SpriteRenderer: draws a sprite as a quad in the object's local XY plane, facing -z (toward a
// camera that looks along +z), its texels multiplied by `color`.

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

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
    bool flipX = false;
    bool flipY = false;

    [[nodiscard]] Bounds bounds() const override;
    [[nodiscard]] int drawCallCount() const override { return sprite.texture && sharedMaterial() ? 1 : 0; }
};

} // namespace platform
