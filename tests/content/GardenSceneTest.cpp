// What the first garden's behaviour takes for granted of its content: patch masks the
// measurement can read, patches far enough apart for a mower to paint them one at a time, a
// progress goal that the turners fill exactly, and a character that walks straight into grass.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Garden/Scripts/AreaDataHolder.h"
#include "Garden/Scripts/GrassPatchActivator.h"
#include "Garden/Scripts/PercentageChecker.h"
#include "_Behavioral/CharacterController.h"
#include "_Behavioral/GrassMonetTurner.h"
#include "_Behavioral/PlayerStats.h"
#include "_Behavioral/Quests/GrassQuest.h"
#include "_Managers/LevelManager.h"
#include "_Statics/EventManager.h"
#include "content/BuildList.h"
#include "platform/app/Engine.h"
#include "platform/app/StandardModules.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/PaintCanvas.h"
#include "platform/render/RenderTexture.h"
#include "platform/store/Preferences.h"
#include "tests/content/GardenSceneFixture.h"

using platform::Vector3;

namespace {

using GardenSceneTest = gardentest::GardenSceneFixture;
using gardentest::Footprint;
using gardentest::FootprintOf;

} // namespace

TEST_F(GardenSceneTest, EveryPatchHasAMaskTheMeasurementCanRead) {
    const auto patches = platform::FindObjectsOfType<PercentageChecker>();
    // A minimum count, so that the loop below cannot pass by having nothing to look at.
    ASSERT_GE(patches.size(), 4u);
    for (const PercentageChecker* patch : patches) {
        const std::string name = patch->object().name();
        ASSERT_NE(patch->measurement(), nullptr) << name << " measures";
        const auto* activator = patch->GetComponent<GrassPatchActivator>();
        // Both links are checked before the canvas is followed to its texture.
        ASSERT_TRUE(activator && activator->_removeCanvas) << name;
        const auto& mask = *activator->_removeCanvas->texture();
        // Each side must divide into whole blocks of 8 texels: 256 or 264 pass, 260 leaves 4 over
        // and fails.
        EXPECT_EQ(mask.width() % 8, 0) << name;
        EXPECT_EQ(mask.height() % 8, 0) << name;
        EXPECT_GE(std::min(mask.width(), mask.height()), 256) << name;
        EXPECT_EQ(mask.channelCount(), 1) << name << ": one byte a texel";
    }
    // SetUp clears the log before the scene starts, so this also covers errors logged while the
    // garden was being built.
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

TEST_F(GardenSceneTest, PatchesLieFartherApartThanTheMowerReaches) {
    const auto* character = platform::FindObjectOfType<CharacterController>();
    ASSERT_TRUE(character && character->mowerCollider);
    const Footprint mower = FootprintOf(*character->mowerCollider);
    // The longer side of the mower's box counts on both axes, so the demand holds whichever way
    // the character faces along them.
    const float reach = std::max(mower.maxX - mower.minX, mower.maxZ - mower.minZ);

    std::vector<std::pair<std::string, Footprint>> patches;
    for (const PercentageChecker* patch : platform::FindObjectsOfType<PercentageChecker>()) {
        // The parent's name is put in front so that a failure also tells which garden the patch
        // lies in.
        patches.emplace_back(patch->object().transform().parent()->object().name() + "/" +
                                 patch->object().name(),
                             FootprintOf(*patch->GetComponent<platform::BoxCollider>()));
    }
    for (std::size_t i = 0; i < patches.size(); ++i) {
        // Starting at i + 1 takes each pair once and never a patch with itself: four patches make
        // six pairs.
        for (std::size_t j = i + 1; j < patches.size(); ++j) {
            // GapTo returns the wider of the gaps along x and z. Two beds 3 apart in x and level
            // in z have a gap of 3, which passes for a reach of 2; overlapping beds give a
            // negative gap and fail.
            EXPECT_GT(patches[i].second.GapTo(patches[j].second), reach)
                << patches[i].first << " and " << patches[j].first
                << ": a mower touching both would paint only one of them";
        }
    }
}

TEST_F(GardenSceneTest, TheTurnersFillTheLevelsProgressGoalExactly) {
    auto* character = platform::FindObjectOfType<CharacterController>();
    ASSERT_NE(character, nullptr);
    // Has to be stored before the goal is worked out, as only one frame has run and the game start
    // has not yet written it.
    platform::Preferences::SetInt("CurrentLevel", 1); // the first lawn, as the game start leaves it
    character->SetLevelEndPercentage();
    const auto turners = platform::FindObjectsOfType<GrassMonetTurner>();
    // An exact comparison is fine here, because a float holds whole numbers of this size without
    // rounding.
    EXPECT_EQ(character->levelEndPercentageChecker, static_cast<float>(turners.size()));
}

// Calls the character's progress method directly instead of mowing, which tests the link from the
// last turner to the next quest without depending on movement or paint.
TEST_F(GardenSceneTest, ClearingEveryTurnerEndsTheLawnsQuestAndPutsTheMowerAway) {
    engine.RunFor(1.0); // the first run's game start, and its first quest half a second later
    auto* character = platform::FindObjectOfType<CharacterController>();
    auto* levels = platform::FindObjectOfType<LevelManager>();
    ASSERT_NE(character, nullptr);
    ASSERT_NE(levels, nullptr);
    ASSERT_FALSE(levels->quests.empty());
    // The list holds quests by their base type, so the cast is what proves that the first one is
    // the lawn's.
    ASSERT_NE(dynamic_cast<GrassQuest*>(levels->quests[0].get()), nullptr);
    const auto turners = platform::FindObjectsOfType<GrassMonetTurner>();
    EXPECT_EQ(character->levelEndPercentageChecker, static_cast<float>(turners.size()))
        << "the lawn's goal is every turner of the stage";

    // Runs one time fewer than there are turners: 47 calls for 48. Written as i + 1 because size()
    // - 1 would wrap around on an empty list.
    for (std::size_t i = 0; i + 1 < turners.size(); ++i)
        character->IncreaseLevelProgress();
    // The same 1.5 s is waited before and after the last turner, so the quest standing still here
    // means the goal was not met, not that time was short.
    engine.RunFor(1.5);
    EXPECT_EQ(levels->questNumber, 0) << "one turner short of the goal";
    character->IncreaseLevelProgress();
    engine.RunFor(1.5);
    EXPECT_EQ(levels->questNumber, 1);
    // Moving on to the second quest must not have touched this counter.
    EXPECT_EQ(platform::FindObjectOfType<PlayerStats>()->levelPassCounter, 0);
    auto* ownBox = character->GetComponent<platform::BoxCollider>();
    ASSERT_NE(ownBox, nullptr);
    EXPECT_TRUE(ownBox->enabled()) << "the mower is put away and the character's own box takes over";
}

TEST_F(GardenSceneTest, TheCharacterStartsOnTheLawnsEdgeFacingIntoIt) {
    const auto* character = platform::FindObjectOfType<CharacterController>();
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(character->object().transform().parent(), nullptr) << "a root of the scene";
    EXPECT_EQ(character->object().name(), "Character");
    ASSERT_NE(PlayerStats::instance.get(), nullptr);
    EXPECT_EQ(PlayerStats::instance->character.get(), character);

    const Vector3 start = character->transform().position();
    // Both flags gather over all areas: the start must lie in none of them, the point ahead in at
    // least one.
    bool inside = false, ahead = false;
    for (const AreaDataHolder* area : platform::FindObjectsOfType<AreaDataHolder>()) {
        const Footprint box = FootprintOf(*area->GetComponent<platform::BoxCollider>());
        // Contains counts the border as inside and ignores height, so a character set exactly on
        // the edge of the box would fail.
        inside = inside || box.Contains(start);
        ahead = ahead || box.Contains(start + Vector3{0, 0, 2.5f});
    }
    EXPECT_FALSE(inside) << "it starts outside the grass";
    EXPECT_TRUE(ahead) << "a few steps up the screen (+z) it is in the grass";
}
