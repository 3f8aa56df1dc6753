/*
 * Turns each house plan into a level: a template that can build the house and its quests under a
 * given root, and a LevelItems entry that points to that template and carries the plan's piece
 * counts and money. Making the list builds no house; BuildHouse runs when a template's build
 * function is called. It puts up the shell first, then runs the quest builders in play order, all
 * sharing one HouseBuild.
 */
#include "content/levels/HouseLevels.h"

#include <string>
#include <vector>

#include "QuestManager.h"
#include "_Behavioral/LevelQuests.h"
#include "_Behavioral/Quests/GrassQuest.h"
#include "content/levels/HousePlan.h"
#include "content/renovation/AuctionSet.h"
#include "content/renovation/CleaningSet.h"
#include "content/renovation/FloorSet.h"
#include "content/renovation/FurnitureSet.h"
#include "content/renovation/HouseShell.h"
#include "content/renovation/TrashSet.h"
#include "content/renovation/WallSet.h"
#include "content/scenes/LawnClearer.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"

namespace {

using renovation::HouseBuild;
using renovation::HousePlan;

// Every stage has three gardens of sixteen grass turners, and each turner is one unit of the
// lawn's work (a content test holds the two together).
constexpr float kGrassUnitsPerStage = 48;

QuestManager& BuildGrassQuest(HouseBuild& build, platform::SceneObject& questObject) {
    auto& quest = questObject.AddComponent<GrassQuest>();
    quest.grassNumber = kGrassUnitsPerStage;
    // The lawn lies in the scene, not in the level, so the remover clears whichever stage is on.
    auto& remover = questObject.AddChild("GrassRemover");
    remover.AddComponent<LawnClearer>();
    remover.SetActive(false);
    quest.grassRemover = &remover;
    quest.questText = std::string(build.plan.grassCaption);
    return quest;
}

using QuestBuilder = QuestManager& (*)(HouseBuild&, platform::SceneObject&);

// The play order; the level choice reads positions 1 to 4 as trash, floor, wall and furniture.
std::vector<QuestBuilder> QuestBuilders(const HousePlan& plan) {
    std::vector<QuestBuilder> builders{&BuildGrassQuest, &renovation::BuildTrashQuest,
                                       &renovation::BuildFloorQuest, &renovation::BuildWallQuest,
                                       &renovation::BuildFurnitureQuest};
    // Optional quests go in after furniture, so positions 1 to 4 hold for every plan, and the
    // auction is pushed last. The villa, with 12 dust piles and planting, gets eight quests, with
    // the auction as Quest7.
    if (plan.dustPiles > 0) builders.push_back(&renovation::BuildVacuumQuest);
    if (plan.cleaning != renovation::CleaningKind::None) builders.push_back(&renovation::BuildCleaningQuest);
    builders.push_back(&renovation::BuildAuctionQuest);
    return builders;
}

void BuildHouse(const HousePlan& plan, platform::SceneObject& root) {
    HouseBuild build{.levelRoot = root, .plan = plan, .shell = {}};
    // The quest builders get this same build afterwards, so whatever the shell step leaves in it
    // is there for them.
    renovation::BuildHouseShell(build);
    auto& levelQuests = root.AddComponent<LevelQuests>();
    levelQuests.levelMoney = plan.levelMoney;
    int index = 0;
    for (QuestBuilder builder : QuestBuilders(plan)) {
        auto& questObject = root.AddChild("Quest" + std::to_string(index++));
        levelQuests.quests.emplace_back(&builder(build, questObject));
    }
}

const std::vector<platform::Template>& HouseTemplates() {
    // Made once, on the first call, and unchanged after that, so the pointers HouseLevelItems
    // hands out stay valid. Each lambda keeps a reference to its plan, which works because
    // HousePlans gives a view of a static array and not a copy.
    static const std::vector<platform::Template> templates = [] {
        std::vector<platform::Template> built;
        for (const HousePlan& plan : renovation::HousePlans()) {
            built.push_back({.name = std::string(plan.name),
                             .build = [&plan](platform::SceneObject& root) { BuildHouse(plan, root); }});
        }
        return built;
    }();
    return templates;
}

} // namespace

std::vector<LevelItems> HouseLevelItems() {
    std::vector<LevelItems> items;
    const auto plans = renovation::HousePlans();
    const auto& templates = HouseTemplates();
    for (std::size_t i = 0; i < templates.size(); ++i) {
        // The templates were made from the same plans in the same order, so one index fits both.
        const HousePlan& plan = plans[i];
        items.push_back({.levelObject = {&templates[i]},
                         .grassNumber = kGrassUnitsPerStage,
                         .floorNumber = static_cast<float>(plan.floorPieces),
                         .wallNumber = static_cast<float>(plan.wallPieces),
                         .furnitureNumber = static_cast<float>(plan.furniturePieces),
                         .trashCounter = static_cast<float>(plan.trashPieces),
                         .levelMoney = plan.levelMoney});
    }
    return items;
}
