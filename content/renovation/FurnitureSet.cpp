#include "content/renovation/FurnitureSet.h"

#include <string>

#include "QuestManager.h"
#include "platform/core/SceneObject.h"

namespace renovation {

QuestManager& BuildFurnitureQuest(HouseBuild& build, platform::SceneObject& questObject) {
    auto& quest = questObject.AddComponent<QuestManager>();
    quest.questText = std::string(build.plan.furnitureCaption);
    return quest;
}

} // namespace renovation
