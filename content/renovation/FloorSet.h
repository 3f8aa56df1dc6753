#pragma once

#include "content/renovation/HouseBuild.h"

namespace renovation {

/// The floor crate and its tiles, the floor slots of every room, the choice pads with the
/// fortune wheel, and the floor quest on `questObject`.
QuestManager& BuildFloorQuest(HouseBuild& build, platform::SceneObject& questObject);

} // namespace renovation
