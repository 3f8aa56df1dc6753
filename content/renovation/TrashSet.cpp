#include "content/renovation/TrashSet.h"

#include <string>

#include "QuestManager.h"
#include "platform/core/SceneObject.h"

namespace renovation {

QuestManager& BuildTrashQuest(HouseBuild& build, platform::SceneObject& questObject) {
    auto& quest = questObject.AddComponent<QuestManager>();
    quest.questText = std::string(build.plan.trashCaption);
    return quest;
}

} // namespace renovation
