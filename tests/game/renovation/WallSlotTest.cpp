// The wall slot and the wall loader with the character built from its content: a piece brought to
// a slot flies in, sinks 9 into the ground while the slot's wall grows, and counts one unit of
// progress; the loader hands pieces into the character's arms up to one past its capacity.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "_Behavioral/FloorLoader.h"
#include "_Behavioral/WallSort.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "tests/support/CharacterWorld.h"

using platform::SceneObject;
using platform::Vector3;

namespace {

// The height one piece adds to the stack. The character's itemNumber is the sum of these, so three
// carried pieces make 1.2 and giving one away leaves 0.8.
constexpr float kPieceHeight = 0.4f;
// The character stands at (3, 0, -2); its feet sphere and its mower box in front both reach a
// slot of this size put there.
constexpr Vector3 kSlotSize{2, 2, 3};

class WallSlotTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.Begin();
        // More than any test here carries through Carry, so capacity plays no part unless a test
        // lowers it, as the loader test does.
        world.stats->carryingCapacity = 10;
    }

    // Hands the pieces straight to the character, without a loader. The list keeps growing over
    // several calls while the names start again at Piece_0, so tests find a piece by its index in
    // carried, not by name.
    void Carry(int pieces) {
        for (int i = 0; i < pieces; ++i) {
            auto& piece = SceneObject::Create("Piece_" + std::to_string(i));
            carried.push_back(&piece);
            world.character->CollectItems(piece, kPieceHeight, false);
        }
        world.character->CarryItem(true);
    }

    // A slot away from the character, then moved onto it: it is entered on the next step.
    SceneObject& Slot(bool withWallSort = true) {
        auto& slot = SceneObject::Create("WallSlot");
        slot.SetTag("Wall");
        slot.transform().SetPosition({30, 0, 30});
        slot.AddComponent<platform::BoxCollider>(
            {.center = {0, 1, 0.5f}, .size = kSlotSize, .isTrigger = true});
        if (withWallSort) slot.AddComponent<WallSort>();
        // Tests fetch these children by index, so the order of adding counts: child 0 is the wall
        // that grows, child 1 the marker that is hidden.
        slot.AddChild("Wall").AddChild("Panel");
        slot.AddChild("Marker");
        // The slot lives through one frame out of reach. By its end WallSort has flattened the
        // wall, which the first test checks before anything else runs.
        world.engine.Frame();
        slot.transform().SetPosition({3, 0, -2});
        return slot;
    }

    [[nodiscard]] int Progress() const { return world.stats->levelPassCounter; }
    [[nodiscard]] const platform::Transform& Held() const {
        return world.character->collectPointFront->transform();
    }

    charactertest::CharacterWorld world;
    std::vector<SceneObject*> carried;
};

} // namespace

TEST_F(WallSlotTest, ASlotTakesOnePieceOfThreeWhichSinksNineWhileTheWallGrows) {
    Carry(3);
    SceneObject& slot = Slot();
    const platform::Transform& wall = slot.transform().GetChild(0);
    EXPECT_EQ(wall.localScale(), (Vector3{1, 0, 1})) << "the wall waits flat in the ground";
    // Shorter than the 0.25 s flight, so what follows is checked with the piece still in the air:
    // the count, the stack and the slot's collider change when the piece is taken, not when it
    // lands.
    world.Run(0.1);
    EXPECT_EQ(world.character->junkCapacity, 2) << "both of the character's colliders are inside: one piece";
    EXPECT_EQ(Progress(), 1);
    EXPECT_NEAR(world.character->itemNumber, 2 * kPieceHeight, 1e-5f);
    EXPECT_TRUE(world.character->isHolding) << "two pieces are still carried";
    EXPECT_EQ(Held().childCount(), 2);
    EXPECT_EQ(carried[2]->transform().parent(), &slot.transform()) << "the last piece carried goes";
    EXPECT_FALSE(slot.GetComponent<platform::BoxCollider>()->enabled());

    world.Run(0.2); // the flight ends 0.25 s in, in front of the wall: the slot less its forward
    const Vector3 landed = carried[2]->transform().position();
    // The slot stands unrotated at (3, 0, -2), so taking away its forward, (0, 0, 1), gives x = 3
    // and z = -2 - 1 = -3.
    EXPECT_NEAR(landed.x, 3, 1e-3f);
    EXPECT_NEAR(landed.z, -3, 1e-3f);
    EXPECT_FALSE(slot.transform().GetChild(1).object().activeSelf()) << "the marker goes";
    // This makes 0.8 s since the slot was entered, by which time the sinking and the growing are
    // both over and the piece has been switched off. Its transform can still be read while it is
    // inactive.
    world.Run(0.5);
    EXPECT_NEAR(carried[2]->transform().position().y, slot.transform().position().y - 9, 1e-3f)
        << "it landed at the slot's height";
    EXPECT_FLOAT_EQ(wall.localScale().y, 1);
    EXPECT_FALSE(carried[2]->activeSelf());
    EXPECT_EQ(Progress(), 1) << "the slot stays filled";
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

TEST_F(WallSlotTest, TheLastPieceEndsTheCarry) {
    Carry(1);
    Slot();
    world.Run(0.1);
    EXPECT_EQ(world.character->junkCapacity, 0);
    EXPECT_FALSE(world.character->isHolding);
    EXPECT_FALSE(world.character->anim->GetBool("isHolding"));
    // Compared with a tolerance because the height is a float that has been added and then taken
    // off again.
    EXPECT_NEAR(world.character->itemNumber, 0, 1e-5f);
    EXPECT_EQ(Progress(), 1);
}

TEST_F(WallSlotTest, WithNothingCarriedTheSlotStaysOpen) {
    SceneObject& slot = Slot();
    world.Run(0.2);
    EXPECT_TRUE(slot.GetComponent<platform::BoxCollider>()->enabled());
    EXPECT_EQ(Progress(), 0);
    EXPECT_TRUE(slot.transform().GetChild(1).object().activeSelf());
}

TEST_F(WallSlotTest, ACharacterStandingInTheSlotBuildsThePieceItIsHandedThereOnce) {
    SceneObject& slot = Slot();
    world.Run(0.2);
    ASSERT_TRUE(slot.GetComponent<platform::BoxCollider>()->enabled()) << "entered empty-handed";

    // The character's colliders are already inside, so no new entry happens when the piece
    // arrives. The slot has to notice it during the overlap that is going on; handling entry alone
    // would leave Progress at 0.
    Carry(1);
    world.Run(0.1);
    EXPECT_EQ(Progress(), 1) << "placed without stepping out";
    EXPECT_EQ(carried[0]->transform().parent(), &slot.transform());
    EXPECT_FALSE(slot.GetComponent<platform::BoxCollider>()->enabled());
    EXPECT_EQ(world.character->junkCapacity, 0);

    Carry(1);
    // Long enough for a whole flight and sinking, so a second piece taken by mistake would show in
    // the counts below.
    world.Run(0.8);
    EXPECT_EQ(Progress(), 1) << "the filled slot takes no second piece";
    EXPECT_EQ(world.character->junkCapacity, 1);
    EXPECT_EQ(Held().childCount(), 1);
    EXPECT_FLOAT_EQ(slot.transform().GetChild(0).localScale().y, 1) << "its wall grew once";
}

TEST_F(WallSlotTest, ASlotWithoutItsWallSortSaysSoAndStillTakesThePiece) {
    Carry(2);
    SceneObject& slot = Slot(false);
    world.Run(0.5);
    // The total of logged errors, so the missing component must be reported once and not again on
    // later steps or for the character's second collider.
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 1);
    EXPECT_TRUE(
        platform::Log::Contains("WallSlot: a wall slot without a WallSort", platform::LogLevel::Error));
    EXPECT_EQ(Progress(), 1) << "the level goes on";
    EXPECT_EQ(world.character->junkCapacity, 1);
    // The last piece handed over goes first, so of two it is carried[1]. It is put away even
    // though no WallSort is there to grow a wall.
    EXPECT_FALSE(carried[1]->activeSelf());
    EXPECT_FALSE(slot.GetComponent<platform::BoxCollider>()->enabled());
}

// Derives from the slot fixture to share its world and helpers. The slot tests are bound to
// WallSlotTest and do not run again for this class.
class WallLoaderTest : public WallSlotTest {
protected:
    // A loader of `pieces` whose trigger reaches only the box of the character's mower
    // (`mowerOnly`) or only its feet.
    FloorLoader& Loader(int pieces, bool mowerOnly) {
        auto& loader = SceneObject::Create("Pieces");
        // The trigger is 0.3 deep, so it covers z from -1.1 to -0.8, ahead of the character at z =
        // -2, or from -2.45 to -2.15, around its feet. Moving the character or resizing the box
        // breaks that separation.
        loader.transform().SetPosition(mowerOnly ? Vector3{3, 0, -0.95f} : Vector3{3, 0, -2.3f});
        for (int i = 0; i < pieces; ++i)
            loader.AddChild("WallPiece_" + std::to_string(i));
        loader.AddComponent<platform::BoxCollider>(
            {.center = {0, 0.5f, 0}, .size = {0.6f, 1, 0.3f}, .isTrigger = true});
        auto& hand = loader.AddComponent<FloorLoader>();
        hand.height = kPieceHeight;
        return hand;
    }
};

TEST_F(WallLoaderTest, PiecesGoIntoTheArmsUpToOnePastTheCapacity) {
    world.stats->carryingCapacity = 2;
    FloorLoader& loader = Loader(5, true);
    world.Run(1.0);
    // With a capacity of 2 the third piece is still handed over and the fourth is not, which
    // leaves 5 - 3 = 2 on the loader.
    EXPECT_EQ(world.character->junkCapacity, 3);
    EXPECT_EQ(loader.transform().childCount(), 2);
    // An ASSERT, because the loop below fetches children 0 to 2 and must not run with fewer.
    ASSERT_EQ(Held().childCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const platform::Transform& piece = Held().GetChild(i);
        EXPECT_EQ(piece.object().name(), "WallPiece_" + std::to_string(i)) << "first child first";
        // A piece sits at the stack's height before its own is added: 0, 0.4 and 0.8, while
        // itemNumber ends at 1.2.
        EXPECT_NEAR(piece.localPosition().y, kPieceHeight * static_cast<float>(i), 1e-4f);
    }
    EXPECT_TRUE(world.character->isHolding);
    EXPECT_NEAR(world.character->itemNumber, 3 * kPieceHeight, 1e-5f);
}

TEST_F(WallLoaderTest, OnlyTheWorkingColliderPicksUp) {
    // Three pieces are well within the capacity of 10, so it is the collider that keeps them on
    // the loader.
    FloorLoader& loader = Loader(3, false);
    world.Run(1.0);
    EXPECT_EQ(loader.transform().childCount(), 3);
    EXPECT_EQ(world.character->junkCapacity, 0);
}
