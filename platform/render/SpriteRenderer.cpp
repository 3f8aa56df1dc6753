#include "platform/render/SpriteRenderer.h"

#include "platform/core/Transform.h"
#include "platform/render/Material.h"

namespace platform {

namespace {
const std::shared_ptr<Material>& SpriteMaterial() {
    static const auto material = Material::Create({.name = "Sprites-Default", .shader = "Sprite"});
    return material;
}
} // namespace

SpriteRenderer::SpriteRenderer() : Renderer(RendererKind::Sprite) { SetSharedMaterial(SpriteMaterial()); }

SpriteRenderer::SpriteRenderer(Sprite shown) : SpriteRenderer() { sprite = std::move(shown); }

Bounds SpriteRenderer::bounds() const {
    if (!sprite.texture) return {transform().position(), {0, 0, 0}};
    const Vector2 size = sprite.size();
    const Vector2 centre = (Vector2{0.5f, 0.5f} - sprite.pivot) * size;
    const Bounds local{{centre.x, centre.y, 0}, {size.x * 0.5f, size.y * 0.5f, 0}};
    return local.Transformed(transform().localToWorldMatrix());
}

} // namespace platform
