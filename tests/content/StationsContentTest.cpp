// What the money loop takes for granted of the garden's content: stations with their zone,
// ring and flags, far enough apart that one dwell never serves two; one spot per bale a bed
// can pay; bundles whose collider waits for their appearance; and what was bought coming back
// at the next load.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Garden/Scripts/GrassPatchActivator.h"
#include "Garden/Scripts/PercentageChecker.h"
#include "_Behavioral/AIWorkerBehavior.h"
#include "_Behavioral/CharacterController.h"
#include "_Behavioral/GemBehavior.h"
#include "_Behavioral/StackManager.h"
#include "_Behavioral/Upgrades/CharacterUpgrade.h"
#include "_Behavioral/Upgrades/MarketBehavior.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneList.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/store/Preferences.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "tests/content/GardenSceneFixture.h"

using StationsContentTest = gardentest::GardenSceneFixture;
using gardentest::Footprint;
using gardentest::FootprintOf;

// Starts from each BehaviorClass object, which is the zone, climbs to the station's root and comes
// down again to the ring, so the child order is under test as much as the components are. The
// zones' footprints are then compared in pairs, and last come the flags and the objects the
// upgrade stations hand out.
TEST_F(StationsContentTest, EveryStationHasItsZoneRingAndFlags) {
    const auto stations = platform::FindObjectsOfType<BehaviorClass>();
    ASSERT_EQ(stations.size(), 5u) << "upgrade, bank, worker, butterfly, market";
    std::vector<Footprint> zones;
    for (const BehaviorClass* station : stations) {
        const platform::SceneObject& zone = station->object();
        SCOPED_TRACE(zone.Path());
        EXPECT_TRUE(zone.CompareTag("BaseElement"));
        EXPECT_EQ(zone.transform().GetSiblingIndex(), 0) << "the zone is the station's child 0";
        const auto* box = zone.GetComponent<platform::BoxCollider>();
        ASSERT_TRUE(box && box->isTrigger());
        zones.push_back(FootprintOf(*box));
        // The path goes by child index: the root's child 1, its child 0, then that one's child 2.
        // Moving a sibling breaks it even if the names stay. A missing ring leaves fill null too,
        // so the one ASSERT below stops the test before ring is dereferenced.
        const platform::Transform* ring = zone.transform().parent()->Find("#1/#0/#2");
        const auto* fill = ring ? ring->object().GetComponent<platform::Image>() : nullptr;
        ASSERT_TRUE(fill) << "the ring image at 1/0/2";
        // Drawn itself, on the ground: a radial fill on a world canvas that faces up.
        EXPECT_EQ(fill->fillMethod(), platform::FillMethod::Radial360);
        const platform::Canvas* canvas = platform::Canvas::Of(ring->object());
        ASSERT_TRUE(canvas && canvas->renderMode() == platform::CanvasRenderMode::WorldSpace);
        // A canvas shows its front along its local -z, so that axis is turned into world space.
        // Lying face up it becomes (0, 1, 0); face down it would give y = -1.
        const platform::Vector3 facing = canvas->transform().rotation() * platform::Vector3{0, 0, -1};
        EXPECT_NEAR(facing.y, 1, 1e-4f) << "its front faces the sky";
    }
    // Starting j after i takes each pair once and never measures a zone against itself: five
    // stations make ten pairs.
    for (std::size_t i = 0; i < zones.size(); ++i)
        for (std::size_t j = i + 1; j < zones.size(); ++j)
            EXPECT_GT(zones[i].GapTo(zones[j]), 1.0f) << i << " and " << j << " share no dwell";

    const auto upgrades = platform::FindObjectsOfType<CharacterUpgrade>();
    ASSERT_EQ(upgrades.size(), 4u);
    // The order of the search result matters here: element 0 has to be the one without a flag. The
    // size is asserted first, so the index is valid.
    const CharacterUpgrade& first = *upgrades[0];
    EXPECT_FALSE(first.isBank || first.isWorker || first.isAnimal) << "the upgrade station comes first";
    int banks = 0, workers = 0, animals = 0;
    for (const CharacterUpgrade* u : upgrades) {
        // A flag adds 0 or 1. A worker or butterfly station with one of its three objects unset
        // adds nothing to its count, which pulls the sum below 3.
        banks += u->isBank;
        workers += u->isWorker && u->john.build && u->sara.build && u->adam.build;
        animals += u->isAnimal && u->greenButterfly.build && u->goldButterfly.build && u->pinkButterfly.build;
        if (u->isBank) {
            EXPECT_GE(u->transform().childCount(), 1) << "the vault lid";
        }
    }
    EXPECT_EQ(banks + workers + animals, 3);
    const auto* character = platform::FindObjectOfType<CharacterController>();
    ASSERT_TRUE(character && character->animalZone);
    EXPECT_TRUE(character->animalZone->isAnimal) << "the butterfly buttons buy through it";
    const auto* market = platform::FindObjectOfType<MarketBehavior>();
    ASSERT_TRUE(market);
    EXPECT_GE(market->transform().childCount(), 1) << "the crate";
}

TEST_F(StationsContentTest, EachBedHasASpotForEveryBaleItCanPay) {
    std::vector<const platform::Transform*> seen;
    for (const PercentageChecker* patch : platform::FindObjectsOfType<PercentageChecker>()) {
        SCOPED_TRACE(patch->object().Path());
        const platform::Transform* spots = patch->baseTransformPoint.get();
        ASSERT_TRUE(spots);
        // cutCounter is the share of the bed that pays one bale, so its inverse is the number of
        // bales. Adding 0.5 before the cast rounds to the nearest whole: 0.05 gives 20, and a
        // quotient of 19.9999 still gives 20 where plain truncation would give 19.
        EXPECT_GE(spots->childCount(), static_cast<int>(1.0f / patch->cutCounter + 0.5f));
        EXPECT_EQ(std::count(seen.begin(), seen.end(), spots), 0) << "a bed shares no spots";
        seen.push_back(spots);

        // The bundle the bed pays, built on its own.
        const auto& bundle = patch->GetComponent<GrassPatchActivator>()->grass;
        // No frame runs between building the bundle and destroying it, so the collider below is
        // seen as built, before the appearance has had time to switch it on.
        platform::SceneObject& made = platform::Instantiate(bundle);
        const auto* stack = made.GetComponent<StackManager>();
        ASSERT_TRUE(stack);
        EXPECT_TRUE(made.CompareTag("GreenDollar") || made.CompareTag("Gold") || made.CompareTag("Gem"));
        EXPECT_GT(stack->coinValue, 0);
        EXPECT_EQ(stack->multiplierAmount, 5);
        const auto* box = made.GetComponent<platform::BoxCollider>();
        ASSERT_TRUE(box);
        EXPECT_FALSE(box->enabled()) << "switched on by the appearance";
        platform::Destroy(made);
    }
    // One entry per bed, and the check above keeps them distinct, so six beds need six separate
    // groups of spots.
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_EQ(platform::FindObjectsOfType<GemBehavior>().size(), 3u) << "three gems on the first stage";
}

TEST_F(StationsContentTest, HiredWorkersAndBoughtButterfliesComeBackAtTheNextLoad) {
    // The purchases are written straight into the preferences and the scene is loaded again, so
    // what appears can come only from the stored values. Sara and the green butterfly get no value
    // here, and must stay away.
    platform::Preferences::SetInt("JohnWorkerCount", 2);
    platform::Preferences::SetInt("AdamWorkerCount", 1);
    platform::Preferences::SetInt("PinkButterflyAmount", 3);
    platform::SceneList::LoadScene(2);
    engine.RunFor(1.0);

    const auto* character = platform::FindObjectOfType<CharacterController>();
    ASSERT_TRUE(character);
    ASSERT_TRUE(character->johnWorker);
    EXPECT_EQ(character->johnWorker->object().name(), "John") << "each worker looks like themself";
    ASSERT_TRUE(character->adamWorker);
    EXPECT_EQ(character->adamWorker->object().name(), "Adam");
    EXPECT_FALSE(character->saraWorker);
    // The stored counts add up to three, 2 for John and 1 for Adam, yet two workers are expected:
    // a count above 1 does not bring a second John.
    EXPECT_EQ(platform::FindObjectsOfType<AIWorkerBehavior>().size(), 2u);
    EXPECT_NE(engine.scene()->FindPath("PinkButterfly"), nullptr);
    EXPECT_EQ(engine.scene()->FindPath("GreenButterfly"), nullptr);
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}
