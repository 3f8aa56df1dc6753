#pragma once

#include "content/renovation/HouseBuild.h"

namespace renovation {

/// Builds the house of the plan under the level root (outer walls with the door gap, roof,
/// rooms with their triggers, the solid blocker and the hinged door) and fills `build.shell`.
void BuildHouseShell(HouseBuild& build);

} // namespace renovation
