/*
 * Stores detail densities as one flat byte array per layer, row after row, with all layers sharing
 * one grid size. Block reads and writes pass the same range check first, so a refused call logs a
 * line and leaves the data untouched. Every accepted change raises the revision, which tells a
 * drawer when its tufts are out of date.
 */
#include "platform/render/TerrainData.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace platform {

void TerrainData::SetDetailResolution(int width, int height, int layerCount) {
    detailWidth_ = std::max(width, 0);
    detailHeight_ = std::max(height, 0);
    // `assign` replaces all layers, so none keeps cells laid out for an earlier width.
    layers_.assign(static_cast<std::size_t>(std::max(layerCount, 0)),
                   std::vector<std::uint8_t>(static_cast<std::size_t>(detailWidth_) * detailHeight_, 0));
    ++revision_;
}

bool TerrainData::CheckBlock(const char* operation, int xBase, int yBase, int width, int height,
                             int layer) const {
    if (layer < 0 || layer >= detailLayerCount()) {
        Log::Error(std::string("terrain ") + operation + ": no detail layer " + std::to_string(layer) +
                   " (there are " + std::to_string(detailLayerCount()) + ")");
        return false;
    }
    // Touching the edge is allowed: in a grid 8 wide, a block of width 3 fits at x 5 but not at 6.
    // A block of size 0 passes too.
    if (xBase < 0 || yBase < 0 || width < 0 || height < 0 || xBase + width > detailWidth_ ||
        yBase + height > detailHeight_) {
        Log::Error(std::string("terrain ") + operation + ": block " + std::to_string(width) + "x" +
                   std::to_string(height) + " at (" + std::to_string(xBase) + ", " + std::to_string(yBase) +
                   ") is outside the " + std::to_string(detailWidth_) + "x" + std::to_string(detailHeight_) +
                   " detail grid");
        return false;
    }
    return true;
}

DetailBlock TerrainData::GetDetailLayer(int xBase, int yBase, int width, int height, int layer) const {
    if (!CheckBlock("GetDetailLayer", xBase, yBase, width, height, layer)) return {};
    DetailBlock block(width, height);
    const auto& cells = layers_[static_cast<std::size_t>(layer)];
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Cells are found by row times grid width plus column: in a grid 8 wide, cell (3, 2)
            // is at index 19.
            block.at(x, y) = cells[static_cast<std::size_t>(yBase + y) * detailWidth_ + (xBase + x)];
        }
    }
    return block;
}

bool TerrainData::SetDetailLayer(int xBase, int yBase, int layer, const DetailBlock& block) {
    // The product is unsigned, so sizes of -2 and -3 would wrap round to 6 and match six values;
    // the sign test on the width stops that. A negative height with width 0 is left to CheckBlock.
    if (block.values.size() != static_cast<std::size_t>(block.width) * block.height || block.width < 0) {
        Log::Error("terrain SetDetailLayer: the block says " + std::to_string(block.width) + "x" +
                   std::to_string(block.height) + " but holds " + std::to_string(block.values.size()) +
                   " values");
        return false;
    }
    if (!CheckBlock("SetDetailLayer", xBase, yBase, block.width, block.height, layer)) return false;
    auto& cells = layers_[static_cast<std::size_t>(layer)];
    for (int y = 0; y < block.height; ++y) {
        for (int x = 0; x < block.width; ++x) {
            // Clamping comes before the narrowing to a byte: 300 is stored as 255 and -5 as 0,
            // where a bare cast would wrap.
            cells[static_cast<std::size_t>(yBase + y) * detailWidth_ + (xBase + x)] =
                static_cast<std::uint8_t>(std::clamp(block.at(x, y), 0, 255));
        }
    }
    // Counts accepted writes, not differences, so writing the same values again also raises it.
    ++revision_;
    return true;
}

bool TerrainData::LayerHasDetail(int layer) const noexcept {
    if (layer < 0 || layer >= detailLayerCount()) return false;
    const auto& cells = layers_[static_cast<std::size_t>(layer)];
    // Stops at the first standing cell, so an empty layer costs a full scan.
    return std::any_of(cells.begin(), cells.end(), [](std::uint8_t v) { return v > 0; });
}

int TerrainData::DensityAt(int x, int y, int layer) const noexcept {
    if (layer < 0 || layer >= detailLayerCount() || x < 0 || y < 0 || x >= detailWidth_ || y >= detailHeight_)
        return 0;
    return layers_[static_cast<std::size_t>(layer)][static_cast<std::size_t>(y) * detailWidth_ + x];
}

} // namespace platform
