/*
 * Supplies a terrain's default material, its bounds and its draw count, reading size and detail
 * from the TerrainData it shares; without data the bounds shrink to a point and nothing is drawn.
 */
#include "platform/render/Terrain.h"

#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/TerrainData.h"

namespace platform {

Terrain::Terrain() : Renderer(RendererKind::Terrain) {
    SetSharedMaterial(Material::Create({.name = "Terrain", .color = Color{0.45f, 0.58f, 0.3f, 1}}));
}

Terrain::Terrain(std::shared_ptr<TerrainData> data) : Terrain() { terrainData = std::move(data); }

Bounds Terrain::bounds() const {
    const Vector3 origin = transform().position();
    const Vector3 size = terrainData ? terrainData->size() : Vector3{0, 0, 0};
    // Only the position is used, not rotation or scale: size (100, 30, 100) at (10, 0, 0) reaches
    // to (110, 30, 100).
    return Bounds::FromMinMax(origin, origin + size);
}

int Terrain::drawCallCount() const {
    if (!terrainData) return 0;
    int calls = sharedMaterial() ? 1 : 0;
    for (int layer = 0; layer < terrainData->detailLayerCount(); ++layer) {
        if (terrainData->LayerHasDetail(layer)) ++calls;
    }
    return calls;
}

} // namespace platform
