// The cottage's front door in the game scene, pushed by the character the player steers: it
// swings within its limits about a hinge that stays where it was hung, and it is shut again a
// few seconds after the character has gone through, whichever way and wherever in the doorway.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "_Behavioral/CharacterController.h"
#include "_Behavioral/DoorStopper.h"
#include "_Managers/LevelManager.h"
#include "platform/core/Scene.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"
#include "tests/content/GardenSceneFixture.h"

using platform::Vector3;

namespace {

class DoorPlay : public gardentest::GardenSceneFixture {
protected:
    // The lawn done and the trash quest started, which opens the house.
    bool OpenTheHouse() {
        engine.RunFor(1.0);
        auto* levels = platform::FindObjectOfType<LevelManager>();
        character = platform::FindObjectOfType<CharacterController>();
        door = platform::FindObjectOfType<DoorStopper>();
        input = engine.FindModule<platform::InputSystem>();
        if (!levels || !character || !door || !input || levels->quests.size() < 2) return false;
        levels->quests[0]->EndQuest();
        levels->questNumber = 1;
        levels->quests[1]->StartQuest();
        engine.RunFor(0.2);
        hinge = door->GetComponent<platform::HingeJoint>();
        if (!hinge) return false;
        hingePoint = HingePoint();
        closedRotation = door->transform().rotation();
        return true;
    }

    [[nodiscard]] Vector3 HingePoint() const { return door->transform().TransformPoint(hinge->anchor()); }

    struct Leg {
        float x, y;     // where the thumb is dragged to, from the middle of the screen (0..1)
        double seconds; // how long it is held there
    };

    /// Stands the character at (x, z) and walks it leg by leg with the thumb held down, then
    /// lets go and watches `after` seconds more, keeping the widest angle and the farthest the
    /// hinge point strayed.
    void Walk(float x, float z, std::initializer_list<Leg> legs, double after) {
        character->transform().SetPosition({x, 0, z});
        engine.Frame();
        input->QueuePointerDown(0.5f, 0.7f);
        engine.Frame();
        for (const Leg& leg : legs) {
            input->QueuePointerMove(0.5f + leg.x, 0.7f + leg.y);
            Watch(leg.seconds);
        }
        input->QueuePointerUp();
        Watch(after);
    }

    void Watch(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            engine.Frame();
            widest = std::max(widest, std::abs(hinge->angle()));
            strayed = std::max(strayed, glm::length(HingePoint() - hingePoint));
        }
    }

    [[nodiscard]] float TurnedFromShut() const {
        return platform::Math::Angle(door->transform().rotation(), closedRotation);
    }

    CharacterController* character = nullptr;
    DoorStopper* door = nullptr;
    platform::HingeJoint* hinge = nullptr;
    platform::InputSystem* input = nullptr;
    Vector3 hingePoint{};
    platform::Quaternion closedRotation{};
    float widest = 0;
    float strayed = 0;
};

} // namespace

TEST_F(DoorPlay, WhereverTheCharacterCrossesTheDoorwayItPassesAndTheDoorSwingsBackShut) {
    ASSERT_TRUE(OpenTheHouse());
    // The cottage's doorway spans x -8.77..-7.23, hinged at its west end; its front wall is at
    // z 30. The character's box is 0.8 wide, so -8.37 has it brushing the jamb on the hinge side.
    const struct Lane {
        const char* name;
        float x;     // where the character sets off, across the doorway
        float drift; // the thumb's sideways part (east positive) as it walks
    } lanes[] = {
        {"the east edge", -7.65f, 0},
        {"the middle", -8.0f, 0},
        {"the west half", -8.2f, 0},
        {"hard against the hinge side", -8.36f, 0},
        {"a diagonal from the west", -8.9f, 0.04f},
        {"a diagonal from the east", -7.1f, -0.04f},
    };
    for (const Lane& lane : lanes) {
        for (const bool in : {true, false}) {
            SCOPED_TRACE(std::string(in ? "walking in along " : "walking out along ") + lane.name);
            widest = strayed = 0;
            Walk(lane.x, in ? 28.0f : 32.5f, {{lane.drift, in ? -0.1f : 0.1f, 3.0}}, 5.0);
            const Vector3 at = character->transform().position();
            EXPECT_TRUE(in ? at.z > 32.0f : at.z < 28.0f) << "the character got through, to z " << at.z;
            EXPECT_GT(widest, 20) << "the character pushed it open";
            EXPECT_LE(widest, 100.5f) << "past its limits";
            EXPECT_LT(strayed, 0.02f) << "the door came off its hinge";
            EXPECT_LE(std::abs(hinge->angle()), 1.0f);
            EXPECT_LE(TurnedFromShut(), 1.5f) << "shut again, in its frame";
            EXPECT_FALSE(door->isHit) << "at rest";
        }
    }
}

TEST_F(DoorPlay, TurningAlongTheWallInsideDoesNotPushItPastItsLimit) {
    ASSERT_TRUE(OpenTheHouse());
    // In through the middle, then off west along the front wall, past the door standing open.
    Walk(-8, 28, {{0, -0.1f, 0.75}, {-0.1f, -0.06f, 1.5}}, 5.0);
    EXPECT_LT(character->transform().position().x, -10) << "on its way west";
    EXPECT_GT(widest, 20);
    EXPECT_LE(widest, 100.5f) << "past its limits";
    EXPECT_LT(strayed, 0.02f) << "the door came off its hinge";
    EXPECT_LE(std::abs(hinge->angle()), 1.0f);
    EXPECT_FALSE(door->isHit) << "at rest";
}
