// The cleaning and vacuum quests played in the game scene: the level placed as the game places
// it, the quests before them skipped, and the character walked over the work by the test, its
// tool doing the cleaning the way it does in play.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>

#include "_Behavioral/CharacterController.h"
#include "_Behavioral/Dirt.h"
#include "_Behavioral/OptimizedCleaningProgressManager.h"
#include "_Behavioral/PlayerStats.h"
#include "_Behavioral/Quests/CleaningQuest.h"
#include "_Behavioral/Quests/VacuumQuest.h"
#include "_Managers/LevelManager.h"
#include "_Statics/EventManager.h"
#include "content/levels/HousePlan.h"
#include "content/props/CleaningBrush.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/PaintableSurface.h"
#include "platform/store/Preferences.h"
#include "tests/content/GardenSceneFixture.h"

namespace {

class CleaningPlay : public gardentest::GardenSceneFixture {
protected:
    /// The game scene on house `gameLevel`, its quest `Quest` about to start: the level is
    /// placed on the game start and the sequencer begins at that quest.
    template <typename Quest> Quest& StartAt(int gameLevel) {
        // A later level: the game start comes from the test, not from the character at 0.1 s.
        platform::Preferences::SetInt("FirstLevel", 1);
        platform::Preferences::SetInt("GameLevel", gameLevel);
        platform::Preferences::SetInt("CurrentLevel", gameLevel + 1);
        levels = platform::FindObjectOfType<LevelManager>();
        if (!levels) throw std::runtime_error("the game scene has no level manager");
        levels->GetLevel();
        EventManager::GameStartEvent();
        character = platform::FindObjectOfType<CharacterController>();
        Quest* found = nullptr;
        for (std::size_t i = 0; levels && i < levels->quests.size() && !found; ++i) {
            found = dynamic_cast<Quest*>(levels->quests[i].get());
            if (found) questIndex = static_cast<int>(i);
        }
        if (!found) throw std::runtime_error("the level has no such quest");
        levels->questNumber = questIndex;
        engine.RunFor(0.6);
        return *found;
    }

    /// Puts the character where `tool` is over `to`, in one frame: a walk from the gate would
    /// cross the lawn, whose grass gives the character its stored speed back as it leaves it.
    void Place(const platform::Transform& tool, platform::Vector3 to) {
        platform::Transform& body = character->transform();
        const platform::Vector3 offset = tool.position() - body.position();
        body.SetPosition({to.x - offset.x, body.position().y, to.z - offset.z});
        engine.Frame();
    }

    /// Moves the character one frame at a time so that `tool` passes over `to` from where it is,
    /// at 6 units a second (the cleaning quest's first-run speed).
    void Sweep(const platform::Transform& tool, platform::Vector3 to) {
        platform::Transform& body = character->transform();
        for (int frame = 0; frame < 2000; ++frame) {
            const platform::Vector3 offset = tool.position() - body.position();
            platform::Vector3 at = tool.position();
            const platform::Vector3 gap{to.x - at.x, 0, to.z - at.z};
            const float left = glm::length(gap);
            if (left < 1e-3f) return;
            const float step = std::min(left, 0.1f);
            at += gap / left * step;
            body.SetPosition({at.x - offset.x, body.position().y, at.z - offset.z});
            engine.Frame();
        }
    }

    /// Sweeps `tool` in lanes 0.35 apart over the rectangle of `surface`.
    void SweepOver(const platform::Transform& tool, const platform::Transform& surface) {
        const platform::Vector3 c = surface.position(), size = surface.lossyScale();
        const float x0 = c.x - size.x * 0.5f + 0.15f, x1 = c.x + size.x * 0.5f - 0.15f;
        const float z0 = c.z - size.z * 0.5f + 0.1f, z1 = c.z + size.z * 0.5f - 0.1f;
        Place(tool, {x0, 0, z0});
        bool up = true;
        for (float x = x0; x <= x1 + 0.2f; x += 0.35f) {
            Sweep(tool, {std::min(x, x1), 0, up ? z1 : z0});
            Sweep(tool, {std::min(x + 0.35f, x1), 0, up ? z1 : z0});
            up = !up;
        }
    }

    void CleanEverySurface(const platform::SceneObject& toolObject) {
        const auto* brush = toolObject.GetComponentInChildren<CleaningBrush>();
        ASSERT_NE(brush, nullptr);
        engine.RunFor(1.1); // the manager reads its surfaces
        auto* manager = platform::FindObjectOfType<OptimizedCleaningProgressManager>();
        ASSERT_NE(manager, nullptr);
        for (const auto& surface : manager->cleaningSurfaces) {
            if (levels->questNumber != questIndex) break;
            SweepOver(brush->transform(), surface.changeCounter->transform());
        }
        engine.RunFor(1.5);
    }

    LevelManager* levels = nullptr;
    CharacterController* character = nullptr;
    int questIndex = -1;
};

} // namespace

TEST_F(CleaningPlay, MoppingTheFarmhouseEndsItsQuest) {
    auto& quest = StartAt<CleaningQuest>(1);
    ASSERT_FALSE(quest.isGrassQuest);
    ASSERT_TRUE(character->mop->activeInHierarchy());
    const float during = character->characterSpeed;
    CleanEverySurface(*character->mop);
    EXPECT_EQ(levels->questNumber, questIndex + 1) << "the mopping ended and the auction began";
    EXPECT_FLOAT_EQ(character->characterSpeed, during + 2);
    EXPECT_FALSE(character->mop->activeSelf());
    for (const auto& floor : quest.floors)
        EXPECT_FALSE(floor->activeSelf()) << floor->Path();
}

TEST_F(CleaningPlay, PlantingTheVillasBedsEndsItsQuestAndTheBedsStay) {
    auto& quest = StartAt<CleaningQuest>(2);
    ASSERT_TRUE(quest.isGrassQuest);
    CleanEverySurface(*character->plant);
    EXPECT_EQ(levels->questNumber, questIndex + 1);
    auto* manager = platform::FindObjectOfType<OptimizedCleaningProgressManager>(true);
    for (const auto& surface : manager->cleaningSurfaces)
        EXPECT_TRUE(surface.changeCounter->object().activeInHierarchy()) << "planted beds stay";
}

TEST_F(CleaningPlay, VacuumingTheVillaEndsItsQuest) {
    auto& quest = StartAt<VacuumQuest>(2);
    // The furniture quest before it would have left its pieces on the counter.
    PlayerStats::instance->levelPassCounter = renovation::HousePlans()[2].furniturePieces;
    const platform::Transform& nozzle = character->vacuumCleaner->transform().GetChild(0);
    for (int i = 0; i < quest.dirtObject->transform().childCount(); ++i) {
        const platform::Vector3 pile = quest.dirtObject->transform().GetChild(i).position();
        Place(nozzle, pile + platform::Vector3{0, 0, -1.2f});
        Sweep(nozzle, pile);
    }
    engine.RunFor(1.5);
    EXPECT_EQ(levels->questNumber, questIndex + 1) << "every pile sucked in, the vacuuming ended";
    EXPECT_FALSE(character->vacuumCleaner->activeSelf());
    for (int i = 0; i < quest.dirtObject->transform().childCount(); ++i)
        EXPECT_FALSE(quest.dirtObject->transform().GetChild(i).object().activeSelf()) << i;
}
