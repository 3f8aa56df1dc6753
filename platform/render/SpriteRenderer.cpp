/*
 * Sizes and bounds a sprite's quad from the texels it covers, and starts each renderer on one
 * material that all of them share.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"

namespace platform {

namespace {
const std::shared_ptr<Material>& SpriteMaterial() {
    static const auto material = Material::Create({.name = "Sprites-Default", .shader = "Sprite"});
    return material;
}
} // namespace

SpriteRenderer::SpriteRenderer() : Renderer(RendererKind::Sprite) { SetSharedMaterial(SpriteMaterial()); }

SpriteRenderer::SpriteRenderer(Sprite shown) : SpriteRenderer() { sprite = std::move(shown); }

Vector2 SpriteRenderer::size() const noexcept {
    // Written as a negated comparison so that a NaN scale is caught along with zero and negative
    // ones.
    if (!sprite.texture || !(pixelsPerUnit > 0)) return {1, 1};
    return Vector2{sprite.texture->width() * sprite.uvRect.z, sprite.texture->height() * sprite.uvRect.w} /
           pixelsPerUnit;
}

Bounds SpriteRenderer::bounds() const {
    if (!sprite.texture) return {transform().position(), {0, 0, 0}};
    const Vector2 size = this->size();
    // The quad's centre as seen from the pivot: for size (2, 1), pivot (0, 0) puts it at (1, 0.5)
    // and pivot (0.5, 0.5) at the origin.
    const Vector2 centre = (Vector2{0.5f, 0.5f} - pivot) * size;
    const Bounds local{{centre.x, centre.y, 0}, {size.x * 0.5f, size.y * 0.5f, 0}};
    return local.Transformed(transform().localToWorldMatrix());
}

} // namespace platform
