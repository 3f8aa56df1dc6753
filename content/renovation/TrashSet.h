#pragma once

#include "content/renovation/HouseBuild.h"

namespace renovation {

/// The junk bags, the destructibles and the trash remover of the level, and its trash quest on
/// `questObject`.
QuestManager& BuildTrashQuest(HouseBuild& build, platform::SceneObject& questObject);

} // namespace renovation
