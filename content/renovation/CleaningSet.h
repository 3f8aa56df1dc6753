#pragma once

#include "content/renovation/HouseBuild.h"

namespace renovation {

/// The dust piles of every room and the vacuum quest on `questObject`.
QuestManager& BuildVacuumQuest(HouseBuild& build, platform::SceneObject& questObject);

/// The surfaces to mop or the beds to plant, and the cleaning quest on `questObject`.
QuestManager& BuildCleaningQuest(HouseBuild& build, platform::SceneObject& questObject);

} // namespace renovation
