#include "Garden/Scripts/TerrainGrassBend.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/DetailBlock.h"
#include "platform/render/Terrain.h"
#include "platform/render/TerrainData.h"

using namespace platform;

namespace {

/// `value` truncated toward zero; beyond the int range (a terrain of size 0 gives infinities)
/// the nearest int limit, NaN 0 — any of which reads as an index outside the map.
int TruncateToIndex(float value) noexcept {
    if (std::isnan(value)) return 0;
    constexpr float kLimit = 2147483520.0f; // the largest float below 2^31
    return static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

} // namespace

void TerrainGrassBend::Start() {
    const char* missing = !mower                  ? "no mower"
                          : !terrain              ? "no terrain"
                          : !terrain->terrainData ? "a terrain without terrain data"
                                                  : nullptr;
    if (!missing) return;
    Log::Error(Describe() + ": " + missing + "; no grass is bent");
    SetEnabled(false);
}

void TerrainGrassBend::OnEnable() { missing_ = false; }

void TerrainGrassBend::Update() {
    if (!mower || !terrain || !terrain->terrainData) return; // gone since the start
    RaycastHit hit;
    if (!Physics::Raycast(mower->position(), -mower->up(), hit, checkDistance, grassLayer)) {
        // A mower beside the grass misses every frame; the log says so when the misses begin.
        if (!missing_) Log::Debug("No hit detected.");
        missing_ = true;
        return;
    }
    missing_ = false;
    Log::Debug("Hit detected at: " + Format::Vector(hit.point.x, hit.point.y, hit.point.z));

    TerrainData& data = *terrain->terrainData;
    const int width = data.detailWidth(), height = data.detailHeight();
    const int xIndex = TruncateToIndex(hit.point.x / data.size().x * static_cast<float>(width));
    const int zIndex = TruncateToIndex(hit.point.z / data.size().z * static_cast<float>(height));
    if (xIndex < 0 || zIndex < 0 || xIndex >= width || zIndex >= height) {
        Log::Error(Format::Fill("Invalid indices for detail map: xIndex={0}, zIndex={1}", xIndex, zIndex));
        return;
    }
    Log::Debug(Format::Fill("Modifying detail at indices: xIndex={0}, zIndex={1}", xIndex, zIndex));
    DetailBlock cell = data.GetDetailLayer(xIndex, zIndex, 1, 1, 0);
    if (!cell.empty()) {
        cell.at(0, 0) = std::max(0, cell.at(0, 0) - 1);
        data.SetDetailLayer(xIndex, zIndex, 0, cell);
    }
    Log::Debug("Grass bent at the position.");
}
