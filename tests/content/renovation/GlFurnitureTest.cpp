// The furniture as the player sees it from the game camera: the game scene drawn through the
// OpenGL back end into a hidden window, the cottage's pallet at the start of the quest and its
// rooms once every box has been brought.
#include "_Behavioral/CharacterController.h"
#include "_Behavioral/FurnitureOpener.h"
#include "_Behavioral/Quests/FurnitureQuest.h"
#include "_Managers/LevelManager.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "tests/content/GlGameSceneFixture.h"

using namespace platform;

namespace {

class GlFurniture : public gltest::GlGameSceneFixture {
protected:
    void SetUp() override {
        GlGameSceneFixture::SetUp();
        if (!engine) return;
        Log::SetEcho(false);
        Log::Clear();
        engine->RunFor(1.0);
        levels = FindObjectOfType<LevelManager>();
        character = FindObjectOfType<CharacterController>();
        ASSERT_TRUE(levels && character && levels->quests.size() > 4);
        // The lawn done and the quests before the furniture passed over.
        levels->quests[0]->EndQuest();
        levels->questNumber = 4;
        quest = dynamic_cast<FurnitureQuest*>(levels->quests[4].get());
        ASSERT_NE(quest, nullptr);
        quest->StartQuest();
        // The garden's stand-in house would hide the rooms; each level brings its own.
        if (SceneObject* stand = engine->scene()->FindPath("Garden/HouseShell")) stand->SetActive(false);
    }

    void StandAt(Vector3 where, double seconds) {
        character->transform().SetPosition({where.x, 0, where.z});
        engine->RunFor(seconds);
    }

    [[nodiscard]] Color Seen(const gltest::Png& png, const Vector3& world) const {
        const Vector3 p = Camera::main()->WorldToScreenPoint(world);
        return png.Mean(static_cast<int>(p.x), static_cast<int>(p.y), 2);
    }

    LevelManager* levels = nullptr;
    CharacterController* character = nullptr;
    FurnitureQuest* quest = nullptr;
};

} // namespace

TEST_F(GlFurniture, ThePalletsBoxesAndThenTheFurnishedRoomsShowFromTheGameCamera) {
    if (!engine) return;
    const Vector3 pallet = quest->furnitureLoader->transform().position();
    StandAt(pallet + Vector3{-2.6f, 0, -1.6f}, 0.6);
    const gltest::Png start = Shoot("pallet.png", 1.0f / 60);
    // The top box of four, 2.8 up the stack; cardboard brown, not the porch's sand.
    const Color top =
        Seen(start, quest->furnitureParent->transform().GetChild(0).position() + Vector3{0, -0.35f, 0});
    EXPECT_LT(gltest::Difference(top, {0.78f, 0.60f, 0.38f, 1}), 0.45f)
        << top.r << " " << top.g << " " << top.b;

    StandAt(pallet + Vector3{0, 0, -1.3f}, 1.0);
    ASSERT_EQ(character->junkCapacity, 4);
    Shoot("carrying.png", 1.0f / 60);
    const auto openers = quest->furnitures->GetComponentsInChildren<FurnitureOpener>();
    for (const FurnitureOpener* opener : openers)
        StandAt(opener->transform().position(), 0.3);
    StandAt({-6, 0, 31}, 1.5);
    const gltest::Png done = Shoot("furnished.png", 1.0f / 60);

    // From inside the bedroom (where a house hides its roof and turns its front walls see-through),
    // the blanket is teal where the bed stands.
    const SceneObject* bed = engine->scene()->FindPath("Cottage/Furniture/BedroomBed2/Piece/Blanket");
    ASSERT_NE(bed, nullptr);
    const Color blanket = Seen(done, bed->transform().position() + Vector3{0, 0.04f, 0});
    EXPECT_LT(gltest::Difference(blanket, {0.25f, 0.62f, 0.64f, 1}), 0.45f)
        << blanket.r << " " << blanket.g << " " << blanket.b;
}
