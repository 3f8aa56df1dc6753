#pragma once
// The workers' tour of a stage: every garden's Area (its child 0) gets its waypoints as
// children, laid out from the garden's own pieces (the Area's box, the two beds), so a garden
// of any size gets a tour that covers it:
//   0      the entry point, outside the grass on the side of the stations
//   1..    a serpentine of rows along the beds, one row per cut width, from the front row of the
//          front bed to the back row of the back bed, starting and ending on the stations' side
//   last   the way out, outside the grass again, so the walk to the next garden crosses none

#include <vector>

#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
}

/// Lays the waypoints of each garden in `gardens`; returns the waypoint groups in the same
/// order (the Areas), for the registry's tour.
std::vector<platform::Ref<platform::SceneObject>>
LayGardenWaypoints(const std::vector<platform::Ref<platform::SceneObject>>& gardens);
