// The farmhouse's mud as the player sees it from the game camera: the game scene drawn through
// the OpenGL back end into a hidden window, the floors laid, the rooms furnished and the mopping
// begun, as play reaches it.

#include <gtest/gtest.h>

#include "_Behavioral/CharacterController.h"
#include "_Behavioral/FloorCounter.h"
#include "_Behavioral/FurnitureOpener.h"
#include "_Behavioral/OptimizedCleaningProgressManager.h"
#include "_Behavioral/Quests/CleaningQuest.h"
#include "_Behavioral/Quests/FurnitureQuest.h"
#include "_Behavioral/Quests/TrashQuest.h"
#include "_Managers/LevelManager.h"
#include "_Statics/EventManager.h"
#include "content/props/CleaningBrush.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/PaintCanvas.h"
#include "platform/render/PaintableSurface.h"
#include "platform/store/Preferences.h"
#include "tests/content/GlGameSceneFixture.h"

using namespace platform;

namespace {

class GlCleaning : public gltest::GlGameSceneFixture {
protected:
    template <typename Quest> Quest* Find() {
        for (const auto& quest : levels->quests)
            if (auto* found = dynamic_cast<Quest*>(quest.get())) return found;
        return nullptr;
    }

    [[nodiscard]] static Color Seen(const gltest::Png& png, const Vector3& world) {
        const Vector3 p = Camera::main()->WorldToScreenPoint(world);
        return png.Mean(static_cast<int>(p.x), static_cast<int>(p.y), 2);
    }

    // Between the mud's dark and light blotches, as the light shows them.
    static constexpr Color kMudBrown{0.45f, 0.32f, 0.18f, 1};
    LevelManager* levels = nullptr;
};

} // namespace

TEST_F(GlCleaning, TheMudShowsOverTheLaidFloorRoundTheFurnitureAndTheMopWipesItAway) {
    if (!engine) return;
    Log::SetEcho(false);
    engine->RunFor(1.0);
    // The farmhouse, started from the game start as a later level is.
    Preferences::SetInt("FirstLevel", 1);
    Preferences::SetInt("GameLevel", 1);
    Preferences::SetInt("CurrentLevel", 2);
    levels = FindObjectOfType<LevelManager>();
    ASSERT_NE(levels, nullptr);
    levels->GetLevel();
    EventManager::GameStartEvent();
    engine->RunFor(0.5);
    auto* character = FindObjectOfType<CharacterController>();
    auto* furniture = Find<FurnitureQuest>();
    auto* cleaning = Find<CleaningQuest>();
    ASSERT_TRUE(character && furniture && cleaning);
    if (SceneObject* stand = engine->scene()->FindPath("Garden/HouseShell")) stand->SetActive(false);
    // The lawn and the trash are done by then: the mower is away, so the character's own box is
    // what the rooms see (the roof hides, the front walls turn see-through), and the house is open.
    character->FinishGrassQuest();
    if (auto* trash = Find<TrashQuest>()) {
        if (Collider* blocker = trash->houseCollider.get()) blocker->object().SetActive(false);
    }

    // Every room's floor laid and finished, as the floor quest leaves them: the mud lies on it.
    for (FloorCounter* counter : FindObjectsOfType<FloorCounter>(true)) {
        counter->currentFloorCount = counter->floorCount;
        counter->OpenFloor();
    }
    // Every piece unfolded, then the mopping begun, as the furniture quest hands over to it.
    furniture->StartQuest();
    for (FurnitureOpener* opener : furniture->furnitures->GetComponentsInChildren<FurnitureOpener>())
        opener->OpenFurniture();
    engine->RunFor(1.0);
    for (std::size_t i = 0; i < levels->quests.size(); ++i)
        if (levels->quests[i].get() == cleaning) levels->questNumber = static_cast<int>(i);
    cleaning->StartQuest();
    character->transform().SetPosition({-8, 0, 32.2f});
    const gltest::Png png = Shoot("farmhouse-mud.png", 3.5f);

    // The hall beside the sofa is muddy brown; the bedroom's bed keeps its mustard cover.
    const Color mud = Seen(png, {-9.3f, 0.42f, 33.0f});
    EXPECT_LT(gltest::Difference(mud, kMudBrown), 0.3f) << mud.r << " " << mud.g << " " << mud.b;
    const SceneObject* bed = engine->scene()->FindPath("Farmhouse/Furniture/BedroomBed4/Piece/Blanket");
    ASSERT_NE(bed, nullptr);
    const Color blanket = Seen(png, bed->transform().position() + Vector3{0, 0.04f, 0});
    EXPECT_LT(gltest::Difference(blanket, {0.88f, 0.68f, 0.22f, 1}), 0.45f)
        << blanket.r << " " << blanket.g << " " << blanket.b;

    // From the kitchen's front, the table and the counter stand in their clear floor, and the
    // mud beside the table is brown over the kitchen's laid floor too.
    character->transform().SetPosition({-12, 0, 31.6f});
    const Color kitchen = Seen(Shoot("farmhouse-kitchen.png", 1.0f), {-11.0f, 0.42f, 34.4f});
    EXPECT_LT(gltest::Difference(kitchen, kMudBrown), 0.3f)
        << kitchen.r << " " << kitchen.g << " " << kitchen.b;

    // The mop wipes a track through the hall's mud, and the laid floor shows in it as it does
    // with no mud at all.
    const Vector3 wiped{-9.3f, 0.42f, 33.0f};
    const auto* mop = character->mop->GetComponentInChildren<CleaningBrush>(true);
    auto* mudSet = FindObjectOfType<OptimizedCleaningProgressManager>();
    ASSERT_TRUE(mop && mudSet);
    for (float z = wiped.z - 0.6f; z <= wiped.z + 0.6f; z += 0.1f)
        for (const auto& surface : mudSet->cleaningSurfaces)
            if (PaintCanvas* canvas = surface.changeCounter->canvas.get())
                (void)canvas->Paint(mop->brush, {wiped.x, canvas->transform().position().y, z});
    character->transform().SetPosition({-8, 0, 32.2f});
    const Color track = Seen(Shoot("farmhouse-wiped.png", 1.0f), wiped);
    for (const auto& floor : cleaning->floors)
        if (SceneObject* o = floor.get()) o->SetActive(false);
    const Color bare = Seen(Shoot("farmhouse-clean.png", 0.1f), wiped);
    EXPECT_GT(gltest::Difference(track, mud), 0.3f) << track.r << " " << track.g << " " << track.b;
    EXPECT_LT(gltest::Difference(track, bare), 0.1f)
        << track.r << " " << track.g << " " << track.b << " against " << bare.r << " " << bare.g << " "
        << bare.b;
}
