#include "content/renovation/FloorSet.h"

#include <string>

#include "QuestManager.h"
#include "platform/core/SceneObject.h"

namespace renovation {

QuestManager& BuildFloorQuest(HouseBuild& build, platform::SceneObject& questObject) {
    auto& quest = questObject.AddComponent<QuestManager>();
    quest.questText = std::string(build.plan.floorCaption);
    return quest;
}

} // namespace renovation
