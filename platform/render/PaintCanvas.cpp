/*
 * Gives a renderer's material a paint texture of its own and stamps brushes into it at world
 * points. SetUp has to make the texture before Paint does anything. Paint then goes through
 * MapPoint, which brings the surface mapping up to date and yields the texture coordinates and
 * scale for the stamp. WorldToUV takes the same path but needs only a renderer with a mesh, not
 * the texture.
 */
#include "platform/render/PaintCanvas.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Brush.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/detail/BrushStamp.h"

namespace platform {

bool PaintCanvas::SetUp() {
    if (setUpDone_) return isSetUp();
    // Set before the checks, so a failed set-up is neither retried nor logged again; later calls
    // answer from whether the texture exists.
    setUpDone_ = true;
    const std::string where = "paint canvas on '" + object().Path() + "'";
    if (!meshRenderer) meshRenderer = GetComponent<MeshRenderer>();
    if (!meshRenderer) {
        Log::Error(where + ": no MeshRenderer to paint; nothing will be painted");
        return false;
    }
    const Mesh* mesh = meshRenderer->mesh();
    if (!mesh || !mesh->hasUV()) {
        Log::Error(where + ": " +
                   (mesh ? "mesh '" + mesh->name() + "' has no texture coordinates" : "no mesh") +
                   "; nothing will be painted");
        return false;
    }
    texture_ =
        RenderTexture::Create({.width = width, .height = height, .format = format, .enableRandomWrite = true},
                              object().name() + " paint");
    texture_->Fill(clearColor);

    // From here on a failure still returns true: the texture exists and Paint works, but material_
    // stays null and nothing shows the paint.
    const auto& materials = meshRenderer->materials();
    if (materialIndex < 0 || materialIndex >= static_cast<int>(materials.size()) ||
        !materials[materialIndex]) {
        Log::Error(where + ": the renderer has no material " + std::to_string(materialIndex) +
                   "; the paint texture is not shown");
        return true;
    }
    const auto& target = materials[static_cast<std::size_t>(materialIndex)];
    const ShaderProperty* slot = target->shader().FindProperty(Shader::PropertyToID(textureSlot));
    if (!slot || slot->type != ShaderPropertyType::Texture) {
        Log::Error(where + ": material '" + target->name() + "' (shader " + target->shader().name() +
                   ") has no texture slot '" + textureSlot + "'; the paint texture is not shown");
        return true;
    }
    // The copy has to come before SetTexture, which puts the paint texture where the old one is
    // read from.
    if (copyExisting) {
        if (const auto existing = target->GetTexture(textureSlot)) Graphics::Blit(*existing, *texture_);
    }
    target->SetTexture(textureSlot, texture_);
    material_ = target;
    return true;
}

void PaintCanvas::SetUpCanvasesOf(const Renderer& renderer) {
    for (PaintCanvas* canvas : FindObjectsOfType<PaintCanvas>(true)) {
        // A canvas whose set-up already failed is skipped here too.
        if (canvas->setUpDone_) continue;
        // An unset renderer means the canvas's own object's, as SetUp reads it.
        const Renderer* target =
            canvas->meshRenderer ? canvas->meshRenderer.get() : canvas->GetComponent<MeshRenderer>();
        if (target == &renderer) (void)canvas->SetUp();
    }
}

std::optional<detail::SurfacePoint> PaintCanvas::MapPoint(const Vector3& worldPoint) {
    if (!meshRenderer) return std::nullopt;
    const Mesh* mesh = meshRenderer->mesh();
    if (!mesh) return std::nullopt;
    // The current mesh and matrix are handed over on each call, so a point still lands right after
    // the object has moved.
    mapping_.Update(*mesh, meshRenderer->transform().localToWorldMatrix());
    return mapping_.Map(worldPoint);
}

std::optional<Vector2> PaintCanvas::WorldToUV(const Vector3& worldPoint) {
    const auto point = MapPoint(worldPoint);
    if (!point) return std::nullopt;
    return point->uv;
}

bool PaintCanvas::Paint(const Brush& brush, const Vector3& worldPoint) {
    if (!texture_ || !isActiveAndEnabled()) return false;
    const auto point = MapPoint(worldPoint);
    if (!point) return false;
    return detail::StampBrush(*texture_, brush, point->uv, point->uvPerWorld);
}

} // namespace platform
