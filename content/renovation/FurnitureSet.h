#pragma once

#include "content/renovation/HouseBuild.h"

namespace renovation {

/// The pallet of furniture boxes and the furniture slots of every room, and the furniture quest on
/// `questObject`.
QuestManager& BuildFurnitureQuest(HouseBuild& build, platform::SceneObject& questObject);

} // namespace renovation
