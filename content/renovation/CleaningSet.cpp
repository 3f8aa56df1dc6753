#include "content/renovation/CleaningSet.h"

#include <string>

#include "QuestManager.h"
#include "platform/core/SceneObject.h"

namespace renovation {

QuestManager& BuildVacuumQuest(HouseBuild& build, platform::SceneObject& questObject) {
    auto& quest = questObject.AddComponent<QuestManager>();
    quest.questText = std::string(build.plan.vacuumCaption);
    return quest;
}

QuestManager& BuildCleaningQuest(HouseBuild& build, platform::SceneObject& questObject) {
    auto& quest = questObject.AddComponent<QuestManager>();
    quest.questText = std::string(build.plan.cleaningCaption);
    return quest;
}

} // namespace renovation
