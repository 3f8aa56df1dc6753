#pragma once
// Terrain: draws a TerrainData — a flat ground of `size` from its object's position along +x
// and +z, and the tufts of its detail layers, layer i in `detailColors[i]` (the last colour
// for layers past the list).

#include <memory>
#include <vector>

#include "platform/render/Renderer.h"

namespace platform {

class TerrainData;

class Terrain : public Renderer {
public:
    /// Starts with a plain green "Standard" ground material.
    Terrain();
    /// Draws `data`.
    explicit Terrain(std::shared_ptr<TerrainData> data);

    std::shared_ptr<TerrainData> terrainData;
    std::vector<Color> detailColors{{0.33f, 0.62f, 0.22f, 1}};

    [[nodiscard]] Bounds bounds() const override;
    /// The ground, plus one per detail layer that has any tuft standing.
    [[nodiscard]] int drawCallCount() const override;
};

} // namespace platform
