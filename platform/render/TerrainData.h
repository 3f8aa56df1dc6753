#pragma once
// TerrainData: a terrain's size and its detail layers — grids of densities (how many grass
// blades stand in a cell) that a terrain draws as tufts.
//
// Cell (x, y) of a layer covers world x from x / detailWidth × size.x and world z from
// y / detailHeight × size.z, measured from the terrain's corner. Densities are kept in
// 0..255; values outside are clamped when written.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/DetailBlock.h"

namespace platform {

class TerrainData {
public:
    /// A 100 × 30 × 100 terrain without detail; Create gives a shared one.
    TerrainData() = default;
    [[nodiscard]] static std::shared_ptr<TerrainData> Create() { return std::make_shared<TerrainData>(); }

    /// Width (x), height (y) and length (z) in world units.
    [[nodiscard]] Vector3 size() const noexcept { return size_; }
    void SetSize(const Vector3& size) noexcept { size_ = size; }

    [[nodiscard]] int detailWidth() const noexcept { return detailWidth_; }
    [[nodiscard]] int detailHeight() const noexcept { return detailHeight_; }
    [[nodiscard]] int detailLayerCount() const noexcept { return static_cast<int>(layers_.size()); }
    /// Resizes every layer to `width` × `height` cells and sets the number of layers; all
    /// densities become 0. Sizes below 0 count as 0.
    void SetDetailResolution(int width, int height, int layerCount = 1);

    /// The densities of `layer` in the block of `width` × `height` cells from (xBase, yBase).
    /// A block reaching outside the grid, or an unknown layer, is refused with an error line
    /// naming it, and reads as an empty block.
    [[nodiscard]] DetailBlock GetDetailLayer(int xBase, int yBase, int width, int height, int layer) const;
    /// Writes `block` into `layer` from (xBase, yBase); refused whole, with an error line, when
    /// it reaches outside the grid or the layer is unknown.
    bool SetDetailLayer(int xBase, int yBase, int layer, const DetailBlock& block);

    /// Density of one cell (0 outside).
    [[nodiscard]] int DensityAt(int x, int y, int layer) const noexcept;
    /// True when some cell of `layer` has a density above 0.
    [[nodiscard]] bool LayerHasDetail(int layer) const noexcept;
    /// Grows on every write, so a back end rebuilds its tufts only when they changed.
    [[nodiscard]] std::uint64_t revision() const noexcept { return revision_; }

private:
    [[nodiscard]] bool CheckBlock(const char* operation, int xBase, int yBase, int width, int height,
                                  int layer) const;

    Vector3 size_{100, 30, 100};
    int detailWidth_ = 0;
    int detailHeight_ = 0;
    std::vector<std::vector<std::uint8_t>> layers_;
    std::uint64_t revision_ = 0;
};

} // namespace platform
