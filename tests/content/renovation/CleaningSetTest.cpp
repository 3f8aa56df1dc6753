#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "_Behavioral/Dirt.h"
#include "_Behavioral/LevelQuests.h"
#include "_Behavioral/OptimizedCleaningProgressManager.h"
#include "_Behavioral/Quests/CleaningQuest.h"
#include "_Behavioral/Quests/VacuumQuest.h"
#include "content/levels/HouseLevels.h"
#include "content/levels/HousePlan.h"
#include "content/props/CleaningBrush.h"
#include "platform/render/PaintableSurface.h"
#include "tests/support/CharacterWorld.h"

using charactertest::CharacterWorld;
using renovation::CleaningKind;
using renovation::HousePlan;

namespace {

// Each house level placed as the sequencer places it, beside the content's character.
class HouseLevelWorld : public CharacterWorld {
public:
    explicit HouseLevelWorld(std::size_t item) : plan(renovation::HousePlans()[item]) {
        Begin();
        level = &platform::Instantiate(*HouseLevelItems()[item].levelObject.front(), {0, -0.3f, 0},
                                       platform::Math::Identity(), nullptr);
        engine.Frame();
    }
    template <typename Quest> [[nodiscard]] Quest* FindQuest() const {
        for (const auto& quest : level->GetComponent<LevelQuests>()->quests) {
            if (auto* found = dynamic_cast<Quest*>(quest.get())) return found;
        }
        return nullptr;
    }

    const HousePlan& plan;
    platform::SceneObject* level = nullptr;
};

int DustPiles(const platform::SceneObject& parent) {
    int piles = 0;
    for (int i = 0; i < parent.transform().childCount(); ++i) {
        const platform::SceneObject& child = parent.transform().GetChild(i).object();
        if (child.CompareTag("Dirt") && child.GetComponent<Dirt>()) ++piles;
    }
    return piles;
}

} // namespace

TEST(CleaningSet, TheVacuumGoalCountsOnFromTheFurniture) {
    for (std::size_t item = 0; item < renovation::HousePlans().size(); ++item) {
        HouseLevelWorld world(item);
        const auto* quest = world.FindQuest<VacuumQuest>();
        ASSERT_EQ(quest != nullptr, world.plan.dustPiles > 0) << world.plan.name;
        if (!quest) continue;
        ASSERT_TRUE(quest->dirtObject) << world.plan.name;
        EXPECT_FALSE(quest->dirtObject->activeSelf()) << "the dust waits for its quest";
        EXPECT_EQ(DustPiles(*quest->dirtObject), world.plan.dustPiles) << world.plan.name;
        EXPECT_EQ(quest->trashCount, world.plan.furniturePieces + DustPiles(*quest->dirtObject))
            << world.plan.name << ": the furniture does not reset the counter";
    }
    EXPECT_EQ(renovation::HousePlans()[2].name, "Villa");
    HouseLevelWorld villa(2);
    EXPECT_EQ(villa.FindQuest<VacuumQuest>()->trashCount, 20);
}

TEST(CleaningSet, EverySurfaceStartsDirtyAndSmallStepsReachTheEnd) {
    // A check every 0.1 s at the cleaning quest's first-run walking speed (8 − 2) sees the brush
    // sweep under 0.8 % of the level's surfaces: the progress then moves a hundredth at a time.
    for (std::size_t item = 0; item < renovation::HousePlans().size(); ++item) {
        HouseLevelWorld world(item);
        auto* quest = world.FindQuest<CleaningQuest>();
        ASSERT_EQ(quest != nullptr, world.plan.cleaning != CleaningKind::None) << world.plan.name;
        if (!quest) continue;
        EXPECT_EQ(quest->isGrassQuest, world.plan.cleaning == CleaningKind::Plant) << world.plan.name;
        quest->StartQuest();
        world.Run(1.2);
        auto* manager = platform::FindObjectOfType<OptimizedCleaningProgressManager>();
        ASSERT_NE(manager, nullptr) << world.plan.name;
        float area = 0;
        for (const auto& surface : manager->cleaningSurfaces) {
            ASSERT_TRUE(surface.changeCounter) << world.plan.name;
            EXPECT_EQ(surface.changeCounter->differentCount(), surface.changeCounter->examinedCount())
                << surface.changeCounter->object().Path();
            const platform::Vector3 size = surface.changeCounter->transform().lossyScale();
            area += size.x * size.z;
        }
        EXPECT_FLOAT_EQ(manager->totalCurrentValue, manager->totalInitialValue) << world.plan.name;
        const platform::SceneObject& tool =
            quest->isGrassQuest ? *world.character->plant : *world.character->mop;
        const CleaningBrush* brush = tool.GetComponentInChildren<CleaningBrush>(true);
        ASSERT_NE(brush, nullptr) << world.plan.name;
        EXPECT_LT(brush->brush.size * (8 - CleaningQuest::kSlowdown) * 0.1f / area, 0.008f)
            << world.plan.name;
        quest->EndQuest();
        EXPECT_FALSE(manager->object().activeInHierarchy()) << "the checks stop with the quest";
    }
}
