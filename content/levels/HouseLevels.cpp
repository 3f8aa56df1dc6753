#include "content/levels/HouseLevels.h"

#include <array>
#include <string>

#include "QuestManager.h"
#include "_Behavioral/LevelQuests.h"
#include "_Behavioral/Quests/GrassQuest.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"

namespace {

struct HouseLevel {
    const char* name;
    int levelMoney;
    // The level choice reads quests by position: 1 trash, 2 floor, 3 wall, 4 furniture.
    std::array<const char*, 5> captions;
};

constexpr std::array<HouseLevel, 3> kHouses{{
    {"Cottage",
     0,
     {"Mow the garden", "Carry out the trash", "Lay the floor", "Build the walls", "Place the furniture"}},
    {"Farmhouse",
     500,
     {"Mow the meadow", "Clear the barn", "Lay the wooden floor", "Raise the walls", "Furnish the rooms"}},
    {"Villa",
     1500,
     {"Mow the lawn", "Empty the garage", "Tile the hall", "Build the terrace walls", "Set up the lounge"}},
}};

// Every stage has three gardens of sixteen grass turners, and each turner is one unit of the
// lawn's work (a content test holds the two together).
constexpr float kGrassUnitsPerStage = 48;

QuestManager& MowingQuest(platform::SceneObject& questObject) {
    auto& quest = questObject.AddComponent<GrassQuest>();
    quest.grassNumber = kGrassUnitsPerStage;
    return quest;
}

void BuildHouse(const HouseLevel& house, platform::SceneObject& root) {
    auto& levelQuests = root.AddComponent<LevelQuests>();
    levelQuests.levelMoney = house.levelMoney;
    for (std::size_t i = 0; i < house.captions.size(); ++i) {
        auto& questObject = root.AddChild("Quest" + std::to_string(i));
        // The lawn comes first on every level; the house's own quests are captions until
        // their work is built.
        QuestManager& quest = i == 0 ? MowingQuest(questObject) : questObject.AddComponent<QuestManager>();
        quest.questText = house.captions[i];
        levelQuests.quests.emplace_back(&quest);
    }
}

const std::array<platform::Template, kHouses.size()>& HouseTemplates() {
    static const std::array<platform::Template, kHouses.size()> templates = [] {
        std::array<platform::Template, kHouses.size()> built;
        for (std::size_t i = 0; i < kHouses.size(); ++i) {
            const HouseLevel& house = kHouses[i];
            built[i] = {.name = house.name,
                        .build = [&house](platform::SceneObject& root) { BuildHouse(house, root); }};
        }
        return built;
    }();
    return templates;
}

} // namespace

std::vector<LevelItems> HouseLevelItems() {
    std::vector<LevelItems> items;
    for (const platform::Template& house : HouseTemplates()) {
        items.push_back({.levelObject = {&house},
                         .grassNumber = 1,
                         .floorNumber = 1,
                         .wallNumber = 1,
                         .furnitureNumber = 1,
                         .trashCounter = 1});
    }
    return items;
}
