// A room's trigger: the walls in front turn see-through while the character's working box is in
// the room, come back as the character leaves, and a complete floor finishes on the way out.
#include <gtest/gtest.h>

#include <memory>

#include "_Behavioral/FloorCounter.h"
#include "_Behavioral/RoofHider.h"
#include "_Behavioral/RoomWallTransparent.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "tests/support/SceneFixture.h"

using platform::SceneObject;

namespace {

// Each test calls OnTriggerEnter and OnTriggerExit itself, so no physics step runs and no collider
// has to overlap the room. The visitor's tag, its trigger flag and the floor count decide the
// outcome.
class RoomWallTransparentTest : public testsupport::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        auto& room = scene.CreateObject("Kitchen");
        walls = &room.AddComponent<RoomWallTransparent>();
        walls->transparentMat = platform::Material::Create({.name = "SeeThrough", .shader = "Transparent"});
        walls->normalMat = platform::Material::Create({.name = "Wall"});
        for (const char* name : {"FrontLeft", "FrontRight"}) {
            auto& wall = scene.CreateObject(name).AddComponent<platform::MeshRenderer>(walls->normalMat);
            walls->objectsToTransparent.emplace_back(wall);
        }
        floor = &room.AddComponent<FloorCounter>();
        // Two pieces make this floor complete. floorToOpen starts inactive, so its active flag
        // tells whether the floor was finished.
        floor->floorCount = 2;
        floor->floorParent = scene.CreateObject("LoosePieces");
        floor->floorToOpen = scene.CreateObject("FinishedFloor");
        floor->floorToOpen->SetActive(false);
        walls->floorCounterList.emplace_back(*floor);
    }

    // The tag serves as the object's name too. Every call makes a new object, so a test that
    // enters and leaves with the same visitor has to keep the returned reference.
    platform::Collider& Visitor(const char* tag) {
        auto& o = scene.CreateObject(tag);
        o.SetTag(tag);
        return o.AddComponent<platform::BoxCollider>();
    }

    // Materials are compared by name, "Wall" or "SeeThrough". The index is not checked, and SetUp
    // adds two walls, so it must be 0 or 1.
    [[nodiscard]] std::string Look(int wall) const {
        return walls->objectsToTransparent[static_cast<std::size_t>(wall)]->sharedMaterial()->name();
    }

    RoomWallTransparent* walls = nullptr;
    FloorCounter* floor = nullptr;
};

} // namespace

TEST_F(RoomWallTransparentTest, TheWallsAreSeeThroughWhileTheWorkingBoxIsInside) {
    auto& box = Visitor("Mower");
    walls->OnTriggerEnter(box);
    EXPECT_EQ(Look(0), "SeeThrough");
    EXPECT_EQ(Look(1), "SeeThrough");
    walls->OnTriggerExit(box);
    EXPECT_EQ(Look(0), "Wall");
    EXPECT_EQ(Look(1), "Wall");
}

TEST_F(RoomWallTransparentTest, TheFeetAndOthersChangeNothing) {
    auto& feet = Visitor("Player");
    // The count is already full, 2 of 2, so the floor stays closed on the way out because of the
    // visitor's tag and not for want of pieces.
    floor->currentFloorCount = 2;
    walls->OnTriggerEnter(feet);
    EXPECT_EQ(Look(0), "Wall");
    walls->OnTriggerExit(feet);
    EXPECT_FALSE(floor->floorToOpen->activeSelf());
}

TEST_F(RoomWallTransparentTest, LeavingFinishesTheFloorOnlyWhenEverySlotIsLaid) {
    auto& box = Visitor("Mower");
    const struct {
        int laid;
        bool finished;
    } cases[] = {{1, false}, {3, false}, {2, true}};
    // The count must equal floorCount: 3 of 2 leaves the floor unfinished just as 1 of 2 does. The
    // finishing case stands last because the loop never puts the two floor objects back.
    for (const auto& c : cases) {
        floor->currentFloorCount = c.laid;
        walls->OnTriggerEnter(box);
        walls->OnTriggerExit(box);
        EXPECT_EQ(floor->floorToOpen->activeSelf(), c.finished) << c.laid << " of 2 laid";
        EXPECT_EQ(floor->floorParent->activeSelf(), !c.finished) << c.laid << " of 2 laid";
    }
}

TEST_F(RoomWallTransparentTest, TheRoofHidesWhileTheWorkingBoxIsInTheHouse) {
    auto& hider = scene.CreateObject("Inside").AddComponent<RoofHider>();
    auto& roof = scene.CreateObject("Roof");
    hider.roof = roof;
    hider.OnTriggerEnter(Visitor("Player"));
    EXPECT_TRUE(roof.activeSelf());
    auto& box = Visitor("Mower");
    hider.OnTriggerEnter(box);
    EXPECT_FALSE(roof.activeSelf());
    hider.OnTriggerExit(box);
    EXPECT_TRUE(roof.activeSelf());
}

TEST_F(RoomWallTransparentTest, TheMowerReachingThroughTheClosedHouseShowsNothing) {
    auto& mower = scene.CreateObject("LawnMower");
    mower.SetTag("Mower");
    // It carries the same tag as the working box, so the trigger flag is what has to keep the
    // walls and the roof as they were; a check of the tag alone would fail here.
    auto& trigger = mower.AddComponent<platform::BoxCollider>({.isTrigger = true});
    auto& hider = scene.CreateObject("Inside").AddComponent<RoofHider>();
    hider.roof = scene.CreateObject("Roof");
    walls->OnTriggerEnter(trigger);
    hider.OnTriggerEnter(trigger);
    EXPECT_EQ(Look(0), "Wall");
    EXPECT_TRUE(hider.roof->activeSelf());
}
