#pragma once

#include "content/renovation/HouseBuild.h"
#include "platform/core/Math.h"

namespace renovation {

/// The dust piles of every room and the vacuum quest on `questObject`.
QuestManager& BuildVacuumQuest(HouseBuild& build, platform::SceneObject& questObject);

/// The surfaces to mop or the beds to plant, and the cleaning quest on `questObject`.
QuestManager& BuildCleaningQuest(HouseBuild& build, platform::SceneObject& questObject);

/// What the mop leaves on the mud: nothing to see, so the floor shows through. The mud's
/// counters count a texel clean when it is this.
[[nodiscard]] platform::Color MopBrushColor();
/// What the plant leaves on the soil: leaves; the beds' counters count a texel planted when it
/// is this.
[[nodiscard]] platform::Color PlantBrushColor();

} // namespace renovation
