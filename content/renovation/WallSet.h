#pragma once

#include "content/renovation/HouseBuild.h"

namespace renovation {

/// The paint table with its view, the wall loader and the wall slots, and the wall quest on
/// `questObject`.
QuestManager& BuildWallQuest(HouseBuild& build, platform::SceneObject& questObject);

} // namespace renovation
