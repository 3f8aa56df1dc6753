#include "content/scenes/GardenWaypoints.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"

using platform::SceneObject;
using platform::Transform;

namespace {

constexpr int kAreaChild = 0, kFrontBedChild = 1, kBackBedChild = 2;
// Rows one unit apart: a worker's mower cuts 1.3 units wide, so neighbouring rows overlap and
// leave no stripes standing.
constexpr float kRowSpacing = 1.0f;
// The worker turns at this distance from the bed's short edges: its mower, ahead of it, still
// reaches the edge, and its trigger stays inside the area so a turn is no leaving and entering.
constexpr float kRowInset = 0.8f;
// Entry and exit lie this far outside the area's short side: farther than the worker's mower
// reaches ahead of it (0.9 and half its 0.6 depth), so a worker waiting there in any direction
// touches no grass.
constexpr float kOutside = 1.5f;

struct Bed {
    float z, depth;
};

Bed BedOf(const Transform& garden, int child) {
    const Transform& patch = garden.GetChild(child);
    return {patch.localPosition().z, patch.localScale().z};
}

void Point(SceneObject& area, float x, float z) {
    auto& point = area.AddChild("Waypoint" + std::to_string(area.transform().childCount()));
    point.transform().SetLocalPosition({x, 0, z});
}

void Lay(SceneObject& garden, SceneObject& area) {
    const auto* box = area.GetComponent<platform::BoxCollider>();
    const float halfWidth = box ? box->size().x * 0.5f : 6.0f;
    const float turn = halfWidth - kRowInset;
    const float outside = halfWidth + kOutside;
    const Transform& g = garden.transform();
    std::vector<float> rows;
    for (const Bed bed : {BedOf(g, kFrontBedChild), BedOf(g, kBackBedChild)}) {
        const int count = std::max(1, static_cast<int>(std::ceil(bed.depth / kRowSpacing)));
        for (int i = 0; i < count; ++i)
            rows.push_back(bed.z +
                           bed.depth * ((static_cast<float>(i) + 0.5f) / static_cast<float>(count) - 0.5f));
    }
    Point(area, outside, rows.front());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const bool westward = r % 2 == 0;
        Point(area, westward ? turn : -turn, rows[r]);
        Point(area, westward ? -turn : turn, rows[r]);
    }
    // An odd number of rows ends on the far side: the way out is there.
    Point(area, rows.size() % 2 == 0 ? outside : -outside, rows.back());
}

} // namespace

std::vector<platform::Ref<SceneObject>>
LayGardenWaypoints(const std::vector<platform::Ref<SceneObject>>& gardens) {
    std::vector<platform::Ref<SceneObject>> groups;
    for (const auto& ref : gardens) {
        SceneObject* garden = ref.get();
        if (!garden || garden->transform().childCount() <= kBackBedChild) {
            platform::Log::Warning(
                "GardenWaypoints: a garden without its Area and two beds gets no waypoints");
            continue;
        }
        SceneObject& area = garden->transform().GetChild(kAreaChild).object();
        Lay(*garden, area);
        groups.emplace_back(area);
    }
    return groups;
}
