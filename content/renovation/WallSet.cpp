#include "content/renovation/WallSet.h"

#include <string>

#include "QuestManager.h"
#include "platform/core/SceneObject.h"

namespace renovation {

QuestManager& BuildWallQuest(HouseBuild& build, platform::SceneObject& questObject) {
    auto& quest = questObject.AddComponent<QuestManager>();
    quest.questText = std::string(build.plan.wallCaption);
    return quest;
}

} // namespace renovation
