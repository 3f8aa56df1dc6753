/*
 * Drives one CharacterController inside a small game world and checks its start-up, stick input,
 * animation, speed in grass, quest tools, model variants and level progress. A test builds a
 * CharacterWorld, calls Begin, then acts through the stick (Press, Drag, Release) or calls the
 * controller directly, and reads the outcome from the body, the animator, the HUD or the log.
 * Grass areas, gardens and stored values are put in place before Begin. Animator triggers and
 * physics events need frames to take effect, so many checks come after Run or Frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "Garden/Scripts/AreaDataHolder.h"
#include "_Behavioral/AITransformPointRefferer.h"
#include "platform/render/ParticleSystem.h"
#include "tests/support/CharacterWorld.h"

using charactertest::CharacterWorld;
using charactertest::CharacterWorldOptions;
using platform::Arm;
using platform::Vector3;

namespace {

// The stats read the same model holder and report its faults in their own line; only the
// character's lines are counted here.
int CharacterErrorsMentioning(std::string_view fragment) {
    // A line counts when it is an error, carries the controller's tag and contains `fragment`. An
    // empty fragment is found in every text, so it counts all of the character's errors.
    const auto& lines = platform::Log::Lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const platform::LogLine& l) {
        return l.level == platform::LogLevel::Error &&
               l.text.find("(CharacterController)") != std::string::npos &&
               l.text.find(fragment) != std::string::npos;
    }));
}

} // namespace

// --- start-up ----------------------------------------------------------------------------

TEST(CharacterControllerStart, TakesItsPartsFromTheHierarchy) {
    // Level 2 keeps two sources apart: the follow point has to come from variant 2, while the
    // animator still comes from the first variant.
    CharacterWorld world({.powerLevel = 2});
    world.Begin();
    CharacterController& c = *world.character;
    EXPECT_EQ(world.characterObject->transform().position(), (Vector3{3, 0, -2}))
        << "placed at the start point";
    EXPECT_TRUE(c.openUpgrade);
    EXPECT_EQ(c.joystick.get(), world.stick);
    EXPECT_EQ(c.rb.get(), world.body);
    EXPECT_EQ(c.anim.get(), world.startAnimator) << "child 4 of the first variant";
    EXPECT_EQ(c.followPoint.get(), &world.Variant(2).transform().GetChild(2).object())
        << "the variant of \"PowerLevel\"";
    // The link runs both ways: the controller found the stick, and the stick was given the
    // controller.
    EXPECT_EQ(world.stick->character.get(), &c);
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

TEST(CharacterControllerStart, APowerLevelWithoutAVariantFollowsTheFirstVariant) {
    // The stats name the stored level once and show the first variant; workers follow that one.
    // Level 4 is the holder's last child, which is no variant.
    for (const int powerLevel : {9, 4, -1}) {
        // 9 lies past the holder's children and -1 before them, while 4 is a real child that must
        // still be refused.
        CharacterWorld world({.powerLevel = powerLevel});
        world.Begin();
        EXPECT_EQ(world.character->followPoint.get(), &world.Variant(0).transform().GetChild(2).object())
            << powerLevel;
        EXPECT_EQ(CharacterErrorsMentioning(""), 0) << powerLevel;
    }
}

TEST(CharacterControllerStart, TheVeryFirstLevelStartsItself) {
    for (const int firstLevel : {0, 1}) {
        CharacterWorld world({.firstLevel = firstLevel});
        int gameStarts = 0;
        // Subscribed before Begin, so that an event raised during start-up itself would be counted
        // as too early.
        EventManager::OnGameStart.Add(nullptr, [&] { ++gameStarts; });
        world.Begin();
        world.Run(0.08);
        EXPECT_EQ(gameStarts, 0) << "not before 0.1 s";
        // Brings the total to 0.13 s, just past the 0.1 s delay, where the check before it stood
        // at 0.08 s.
        world.Run(0.05);
        EXPECT_EQ(gameStarts, firstLevel == 0 ? 1 : 0) << "FirstLevel " << firstLevel;
        EXPECT_EQ(world.hud->inGameProgressPrent->activeSelf(), firstLevel != 0)
            << "FirstLevel " << firstLevel << ": play begins with the upgrade panel put away";
    }
}

TEST(CharacterControllerStart, GameStartOpensTheInputUntilDisabled) {
    CharacterWorld world({.firstLevel = 1});
    world.Begin();
    // Closed first, so that the open input seen below can come from the event alone and not from
    // start-up.
    world.character->CloseInput();
    EventManager::GameStartEvent();
    EXPECT_TRUE(world.character->inputOpen);

    world.character->CloseInput();
    // Disabling has to unsubscribe the handler. If it stayed, the next event would open the input
    // of a component that is switched off.
    world.character->SetEnabled(false);
    EventManager::GameStartEvent();
    EXPECT_FALSE(world.character->inputOpen) << "the handler leaves with the component";
}

TEST(CharacterControllerStart, AMissingPieceIsNamedOnceAndTheRestWorks) {
    struct Case {
        const char* what;
        CharacterWorldOptions options;
        const char* error;
        bool walks; // the body still moves with the stick
    };
    // One part is taken away in each row. Without a model or an animator the body still walks;
    // without a joystick no direction reaches it, so it stands still but must not fail.
    const Case cases[] = {
        {"no model holder", {.modelHolder = false}, "no model holder", true},
        {"no animator at child 4",
         {.startAnimator = false},
         "child 4 of the first model variant has no Animator",
         true},
        {"no joystick", {.joystick = false}, "no FloatingJoystick", false},
    };
    for (const Case& c : cases) {
        CharacterWorld world(c.options);
        world.Begin();
        // Other components may report the same missing part in lines of their own, so the total at
        // this point is the baseline, not zero.
        const int errorsAtStart = platform::Log::Count(platform::LogLevel::Error);
        EXPECT_EQ(CharacterErrorsMentioning(""), 1) << c.what;
        EXPECT_EQ(CharacterErrorsMentioning(c.error), 1) << c.what;
        EXPECT_EQ(CharacterErrorsMentioning("Character"), 1) << c.what << ": the line names the object";

        world.Press();
        world.Drag({1, 0});
        world.Run(0.2);
        // With the stick fully to the right, the whole walking speed of 6 goes into x.
        EXPECT_NEAR(world.body->velocity().x, c.walks ? 6.0f : 0.0f, 1e-4) << c.what;
        world.Release();
        EXPECT_TRUE(world.body->isKinematic()) << c.what;
        EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), errorsAtStart)
            << c.what << ": nothing more while playing";
    }
}

// --- input and animation -----------------------------------------------------------------

TEST(CharacterControllerInput, HoldingStillSetsNoAnimationAndStandsStill) {
    CharacterWorld world;
    world.Begin();
    world.Press();
    world.Run(0.3);
    // A press alone already marks the character as moving and frees the body. With no drag the
    // velocity stays zero, though, and no animation is requested.
    EXPECT_TRUE(world.character->isMoving);
    EXPECT_FALSE(world.body->isKinematic());
    EXPECT_EQ(world.body->velocity(), (Vector3{0, 0, 0}));
    EXPECT_EQ(world.character->currentAnimationState, "");
    EXPECT_EQ(world.RestState(), "NeutralIdle");

    world.Release();
    EXPECT_TRUE(world.body->isKinematic());
    EXPECT_FALSE(world.character->isMoving);
}

TEST(CharacterControllerInput, WalksAlongTheStickAboveAFifthOfAUnitPerSecond) {
    struct Case {
        float speed;
        bool holding;
        const char* expected; // the motion layer's state after a short walk
    };
    // The limit is exclusive: 0.2 still idles and 0.21 walks. A full stick moves the body at
    // exactly characterSpeed, so that field sets the speed under test. Holding an item swaps Walk
    // for TwoHand.
    const Case cases[] = {
        {0.2f, false, "Idle"},
        {0.21f, false, "Walk"},
        {6, false, "Walk"},
        {6, true, "TwoHand"},
    };
    for (const Case& c : cases) {
        CharacterWorld world;
        world.Begin();
        world.character->characterSpeed = c.speed;
        world.character->isHolding = c.holding;
        world.Press();
        world.Drag({0, -2}); // past the rim: straight down the screen, full stick
        world.Run(0.1);
        // Down on the screen is -z in the world. The drag of 2 goes past the stick's rim and must
        // not give more than full speed.
        EXPECT_NEAR(world.body->velocity().z, -c.speed, 1e-6) << c.speed;
        EXPECT_EQ(world.body->velocity().x, 0) << c.speed;
        EXPECT_EQ(world.MotionState(), c.expected) << "speed " << c.speed << (c.holding ? " holding" : "");
    }
}

TEST(CharacterControllerInput, TheModelHolderTurnsAtItsRate) {
    CharacterWorld world;
    world.Begin();
    world.character->rotationSpeed = 90;
    world.Press();
    world.Drag({1, 0}); // right: facing +x is a yaw of 90
    const int frames = 30;
    for (int i = 1; i < frames; ++i)
        world.engine.Frame();
    // The loop runs 29 frames but 30 steps of 1.5 degrees are expected, 45 in all, because one
    // step has already been taken when the loop starts.
    EXPECT_NEAR(world.Yaw(), frames * 1.5f, 0.05f) << "1.5 degrees a frame at 60 frames per second";
    EXPECT_EQ(world.characterObject->transform().rotation(), platform::Math::Identity())
        << "only the model turns";
    // The remaining 45 degrees take half a second at 90 degrees per second, so a full second would
    // show any turning past the target.
    world.Run(1);
    EXPECT_NEAR(world.Yaw(), 90, 1e-3) << "and stops on the walking direction";

    world.character->canHit = false; // busy hitting: the stick does not turn it
    world.Drag({-1, 0});
    // Long enough to turn 45 degrees if the stick still had a say.
    world.Run(0.5);
    EXPECT_NEAR(world.Yaw(), 90, 1e-3);
}

TEST(CharacterControllerInput, AWalkAfterRestIsSetAgainAndLocksRequestsBriefly) {
    CharacterWorld world;
    world.Begin();
    world.Press();
    world.Drag({1, 0});
    // Outlasts the 0.4 s lock that the first Walk request started, so the lock cannot be what
    // shapes the next steps.
    world.Run(0.6);
    ASSERT_EQ(world.RestState(), "Moving");
    world.Release();
    world.engine.Frame(); // the animator takes the trigger in its next update
    EXPECT_EQ(world.RestState(), "NeutralIdle");
    EXPECT_EQ(world.character->currentAnimationState, "Walk") << "the release sets Idle directly";

    world.Press();
    world.Drag({1, 0});
    // The field still says Walk while the animator is idling. A request compared with the field
    // alone would be dropped, and the character would slide along in its idle pose.
    world.engine.Frame();
    EXPECT_EQ(world.RestState(), "Moving") << "the same trigger again, seen through the idle clip";
    // False while the lock that came with this new trigger is running.
    EXPECT_FALSE(world.character->isSet);

    world.character->CarryItem(true); // every frame now asks for TwoHand
    world.Run(0.3);
    EXPECT_EQ(world.MotionState(), "Walk") << "ignored within 0.4 s";
    EXPECT_EQ(world.character->currentAnimationState, "Walk");
    // Together with the earlier frames this makes more than 0.45 s since the trigger. The lock has
    // run out, and the TwoHand request repeated each frame gets through.
    world.Run(0.15);
    EXPECT_EQ(world.MotionState(), "TwoHand");
    EXPECT_EQ(world.character->currentAnimationState, "TwoHand");
}

TEST(CharacterControllerInput, ClosedInputHoldsTheCharacterWhereItStandsUntilItOpens) {
    // The game-start handler, or a panel that gives the input back as the wheel does.
    for (const bool byHandler : {true, false}) {
        SCOPED_TRACE(byHandler ? "OpenInput" : "inputOpen set");
        CharacterWorld world;
        world.Begin();
        world.Press();
        world.Drag({1, 0});
        world.Run(0.6);
        // Closed in full walk, so that closing has to stop a moving body and not merely ignore new
        // input.
        world.character->CloseInput();
        world.Run(0.1);
        EXPECT_EQ(world.body->velocity(), (Vector3{0, 0, 0}));
        EXPECT_TRUE(world.body->isKinematic()) << "held in place";
        EXPECT_EQ(world.RestState(), "NeutralIdle");
        const Vector3 stopped = world.characterObject->transform().position();

        // A heavy slab (a door swinging shut) shoved into the character's feet for a second.
        auto& slab = platform::SceneObject::Create("Slab");
        slab.transform().SetPosition(stopped + Vector3{1.2f, 0.5f, 0});
        slab.AddComponent<platform::BoxCollider>({.size = {0.2f, 1, 1}});
        auto& shove =
            slab.AddComponent<platform::Rigidbody>({.mass = 20, .useGravity = false, .freezeRotation = true});
        // The finger turns north while the input is closed. The stick keeps that direction, and
        // the walk after reopening has to follow it instead of the old one.
        world.Drag({0, 1});
        for (int frame = 0; frame < 60; ++frame) {
            // Set again on each frame, because contact with the character would otherwise end the
            // push at the first touch. The slab needs about a third of a second to arrive and
            // presses for the rest.
            shove.SetVelocity({-2, 0, 0});
            world.engine.Frame();
        }
        // The slab is 0.2 thick, so a centre at 0.55 puts its near face 0.45 from the character's
        // centre. It started at 1.2, so it did travel and was halted by contact.
        EXPECT_NEAR(slab.transform().position().x, stopped.x + 0.55f, 0.1f) << "the slab stopped at the feet";
        EXPECT_LT(glm::length(world.characterObject->transform().position() - stopped), 1e-4f)
            << "neither the slab nor the stick moved it";
        // Removes the slab before the walk, so that contact with it can neither hold the character
        // back nor push it sideways.
        slab.SetActive(false);

        // The finger held on through it all: the character walks along the stick again at once.
        if (byHandler) {
            world.character->OpenInput();
        } else {
            // Just the flag changes here, so later frames have to notice it and free the body by
            // themselves.
            world.character->inputOpen = true;
        }
        world.Run(0.3);
        EXPECT_FALSE(world.body->isKinematic());
        const Vector3 walked = world.characterObject->transform().position() - stopped;
        // At speed 6 the 0.3 s allow up to about 1.8 units; asking for more than 1 leaves room for
        // the first frames after reopening.
        EXPECT_GT(walked.z, 1) << "walked north along the stick";
        EXPECT_NEAR(walked.x, 0, 0.05f);
    }
}

TEST(CharacterControllerInput, AReleaseWhileClosedGoesUnseen) {
    CharacterWorld world;
    world.Begin();
    world.Press();
    world.Drag({1, 0});
    world.Run(0.3);
    world.character->CloseInput();
    world.Release();
    // The flag is now stale: it says moving with no finger down. Opening the input must therefore
    // look at the stick, or the body would be freed with nobody steering.
    EXPECT_TRUE(world.character->isMoving) << "the release went unseen";

    world.character->OpenInput();
    world.engine.Frame();
    EXPECT_TRUE(world.body->isKinematic()) << "no finger on the screen: it stands";
    // A complete press and release after reopening works as usual and clears the stale flag.
    world.Press();
    EXPECT_FALSE(world.body->isKinematic());
    world.Release();
    EXPECT_TRUE(world.body->isKinematic());
    EXPECT_FALSE(world.character->isMoving);
}

TEST(CharacterControllerInput, ResetOnHitGoesBackToWalkingOrRest) {
    for (const bool moving : {true, false}) {
        CharacterWorld world;
        world.Begin();
        world.character->canHit = false;
        // The choice between walking and rest hangs on this flag. It is set by hand, so no stick
        // is involved.
        world.character->isMoving = moving;
        world.character->anim->SetTrigger("Hit");
        world.character->ResetOnHit();
        // The animator acts on triggers in its next update, so its states cannot be read before a
        // frame has run.
        world.engine.Frame();
        EXPECT_TRUE(world.character->canHit);
        EXPECT_EQ(world.MotionState(), moving ? "Walk" : "Idle") << (moving ? "moving" : "standing");
        EXPECT_EQ(world.RestState(), moving ? "Moving" : "NeutralIdle") << (moving ? "moving" : "standing");
    }
}

TEST(CharacterControllerInput, CarryItemSetsTheHoldingBool) {
    CharacterWorld world;
    world.Begin();
    world.character->CarryItem(true);
    EXPECT_TRUE(world.character->isHolding);
    EXPECT_TRUE(world.character->anim->GetBool("isHolding"));
    EXPECT_TRUE(world.character->isMoving);
    // Cleared by hand, so that the true seen below must come from the second CarryItem call.
    world.character->isMoving = false;
    world.character->CarryItem(false);
    EXPECT_FALSE(world.character->isHolding);
    EXPECT_FALSE(world.character->anim->GetBool("isHolding"));
    EXPECT_TRUE(world.character->isMoving) << "also when putting down";
}

// --- speed rules -------------------------------------------------------------------------

namespace {

/// A grass area trigger well away from the start point, with its own particle choice.
struct Grass {
    // `particleNumber` picks one of the three effects created below, so it has to stay between 0
    // and 2.
    explicit Grass(CharacterWorld& world, float grassPower = 5, int particleNumber = 2) {
        object = &platform::SceneObject::Create("GrassArea");
        object->transform().SetPosition({20, 0, 20});
        object->AddComponent<platform::BoxCollider>({.size = {4, 4, 4}, .isTrigger = true});
        area = &object->AddComponent<AreaDataHolder>();
        area->grassPower = grassPower;
        area->particleNumber = particleNumber;
        area->transforPoint = object->AddChild("CollectPoint");

        auto& effects = platform::SceneObject::Create("GrassParticles");
        for (int i = 0; i < 3; ++i) {
            auto& effect = effects.AddChild("Effect" + std::to_string(i));
            particles.push_back(&effect.AddComponent<platform::ParticleSystem>());
            // Just the first effect is active, and it is the one the character starts with. A
            // switch then shows twice: in the character's reference and in the chosen effect
            // becoming active.
            effect.SetActive(i == 0);
        }
        world.character->grassParticle = *particles[0];
    }
    platform::SceneObject* object = nullptr;
    AreaDataHolder* area = nullptr;
    std::vector<platform::ParticleSystem*> particles;
};

// Places the character directly instead of walking it, then runs frames so that the trigger events
// of the new place have arrived before the caller checks.
void MoveTo(CharacterWorld& world, Vector3 position) {
    world.characterObject->transform().SetPosition(position);
    world.engine.Frame();
    world.engine.Frame();
}

} // namespace

TEST(CharacterControllerSpeed, EnteringAndLeavingGrass) {
    CharacterWorld world;
    Grass grass(world);
    world.Begin();
    // Different from the usual 6, so the 7 in the checks on entering and leaving can be traced to
    // this stored speed.
    world.stats->characterSpeed = 7;

    MoveTo(world, {20, 0, 20});
    CharacterController& c = *world.character;
    EXPECT_TRUE(c.isInGrass);
    EXPECT_EQ(c.currentArea.get(), grass.area);
    EXPECT_EQ(c.grassParticle.get(), grass.particles[2]) << "the area's particleNumber";
    EXPECT_TRUE(grass.particles[2]->object().activeSelf());
    EXPECT_EQ(c.transformPoints.get(), grass.area->transforPoint.get());
    EXPECT_EQ(c.initialSpeed, 7) << "the stored speed";

    // Stands for a speed lowered by cutting, with money being counted. Leaving has to undo both:
    // back to the stored 7, and the counter to 0.
    c.characterSpeed = 4;
    c.moneyCounter = 12;
    MoveTo(world, {0, 0, 0});
    EXPECT_FALSE(c.isInGrass);
    EXPECT_EQ(c.moneyCounter, 0);
    EXPECT_EQ(c.characterSpeed, 7);
}

TEST(CharacterControllerSpeed, CuttingSlowsWithinTheFloorAndTheStoredSpeed) {
    // The speed is initial + bladePower / 300 - grassPower, held between 4 and the stored speed: 6
    // + 0.1 - 5 = 1.1 becomes 4, 6 + 1 - 1.5 = 5.5 stays, and 6 + 2 - 0 = 8 becomes 7.
    struct Case {
        float initial, bladePower, grassPower, stored, expected;
    };
    const Case cases[] = {
        {6, 30, 5, 6, 4},        // 1.1 is below the floor
        {6, 300, 1.5f, 8, 5.5f}, // in between
        {6, 600, 0, 7, 7},       // a strong blade never speeds past the stored speed
    };
    for (const Case& c : cases) {
        CharacterWorld world;
        Grass grass(world, c.grassPower);
        world.Begin();
        world.stats->sawBladePower = c.bladePower;
        world.stats->characterSpeed = c.stored;
        // Set by hand because the character has not entered the grass here, which is when the
        // stored speed would be copied into it.
        world.character->initialSpeed = c.initial;
        world.character->DecreaseSpeedWhileCutting(); // no area yet: any in the scene
        EXPECT_NEAR(world.character->characterSpeed, c.expected, 1e-5)
            << c.initial << " + " << c.bladePower << "/300 - " << c.grassPower;
        EXPECT_EQ(world.character->currentArea.get(), grass.area);
    }
}

TEST(CharacterControllerSpeed, StayingInGrassRestoresTheSpeedAfterASecond) {
    CharacterWorld world;
    Grass grass(world);
    world.Begin();
    MoveTo(world, {20, 0, 20});
    CharacterController& c = *world.character;
    EXPECT_TRUE(c.canWalk) << "armed by staying";
    c.characterSpeed = 4;
    // Stops just short of the one-second timer that staying in the grass has armed; the next 0.15
    // s carries the run past it.
    world.Run(0.9);
    EXPECT_EQ(c.characterSpeed, 4);
    world.Run(0.15);
    EXPECT_EQ(c.characterSpeed, 6) << "no money came in";

    // Money counted meanwhile: this timer only takes note, the next one restores.
    c.characterSpeed = 4;
    world.Run(0.9); // the timer armed right after the restore is close to its end
    // Changes the count late in the timer's run. When it ends it finds 3 where 0 was noted, so it
    // stores 3 in counterForSpeed and leaves the speed at 4.
    c.moneyCounter = 3;
    world.Run(0.15);
    EXPECT_EQ(c.characterSpeed, 4);
    EXPECT_EQ(c.counterForSpeed, 3);
    EXPECT_TRUE(c.canWalk) << "re-armed at the next step";
    // The count is still 3 when this timer ends. Nothing came in since the last note, so the speed
    // goes back to 6.
    world.Run(1.0);
    EXPECT_EQ(c.characterSpeed, 6);
}

// --- tools -------------------------------------------------------------------------------

TEST(CharacterControllerTools, EachHookSwitchesItsToolsAndArms) {
    using Hook = void (CharacterController::*)();
    using ToolField = platform::Ref<platform::SceneObject> CharacterController::*;
    struct Tool {
        const char* name;
        ToolField field;
    };
    constexpr Tool kMower{"lawnMover", &CharacterController::lawnMover};
    constexpr Tool kHammer{"sledgeHammer", &CharacterController::sledgeHammer};
    constexpr Tool kMop{"mop", &CharacterController::mop};
    constexpr Tool kVacuum{"vacuumCleaner", &CharacterController::vacuumCleaner};
    constexpr Tool kPlant{"plant", &CharacterController::plant};
    // What an arm should aim at after the hook: one of the two mop grips, or the old grip that the
    // test set beforehand.
    enum Target { Untouched, RightGrip, LeftGrip };
    struct Case {
        const char* hook;
        Hook call;
        bool finishing; // the quest's tools are in hand before the hook runs
        std::vector<Tool> shown, hidden;
        bool mowerOff;
        std::optional<bool> cleaning; // none: left as it was
        Target right, left;
        // A weight of 0.5 on the right or 0.3 on the left is the value set before the call, so it
        // means that the hook left that arm's weight alone.
        float rightWeight, leftWeight;
    };
    // clang-format off
    const Case cases[] = {
        {"StartRemoveQuest", &CharacterController::StartRemoveQuest, false, {kHammer, kMower}, {kMop}, false, {}, Untouched, Untouched, 0.5f, 0.3f},
        {"FinishRemoveQuest", &CharacterController::FinishRemoveQuest, true, {kMower, kMop}, {kHammer}, false, {}, Untouched, Untouched, 0.5f, 0.3f},
        {"StartCelaningQuest", &CharacterController::StartCelaningQuest, false, {kMop, kMower}, {kVacuum}, false, true, RightGrip, LeftGrip, 0, 0.7f},
        {"StartVacumQuest", &CharacterController::StartVacumQuest, false, {kVacuum, kMower}, {kMop}, false, true, RightGrip, LeftGrip, 0, 0.7f},
        {"StartPlantQuest", &CharacterController::StartPlantQuest, false, {kPlant, kMower}, {kMop}, false, true, RightGrip, Untouched, 0, 0.3f},
        {"FinishGrassQuest", &CharacterController::FinishGrassQuest, true, {kVacuum, kPlant}, {kMop, kMower}, true, false, Untouched, Untouched, 0, 0},
        {"FinishPlant", &CharacterController::FinishPlant, true, {kMop}, {kPlant, kMower}, true, false, Untouched, Untouched, 0, 0},
        {"FinishVacuumQuest", &CharacterController::FinishVacuumQuest, true, {kMower, kPlant}, {kVacuum}, false, false, Untouched, Untouched, 0, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        CharacterWorld world;
        world.Begin();
        CharacterController& ch = *world.character;
        // Tools begin off for a starting hook and on for a finishing one, so the change each hook
        // is meant to make is visible. The mower is left out and keeps its state from start-up.
        for (const Tool& tool : {kHammer, kMop, kVacuum, kPlant})
            (ch.*tool.field)->SetActive(c.finishing);
        // A target of its own and two unequal weights, so that an arm the hook did not touch can
        // be told from one it set, and left from right.
        auto& oldGrip = platform::SceneObject::Create("OldGrip");
        world.ik->SetTarget(Arm::Right, oldGrip.transform());
        world.ik->SetTarget(Arm::Left, oldGrip.transform());
        world.ik->SetPositionWeight(Arm::Right, 0.5f);
        world.ik->SetPositionWeight(Arm::Left, 0.3f);
        // Begins as the opposite of the expected value, so that the hook has to change it. Where
        // the row expects nothing, the flag begins true and must still be true afterwards.
        const bool cleaningBefore = !c.cleaning.value_or(false);
        ch.anim->SetBool("isCleaning", cleaningBefore);

        (ch.*c.call)();

        for (const Tool& tool : c.shown)
            EXPECT_TRUE((ch.*tool.field)->activeSelf()) << c.hook << " shows " << tool.name;
        for (const Tool& tool : c.hidden)
            EXPECT_FALSE((ch.*tool.field)->activeSelf()) << c.hook << " hides " << tool.name;
        // Exactly one of the two boxes is on after a hook: the mower's while the mower is in use,
        // the character's own once it is put away.
        EXPECT_EQ(world.mowerBox->enabled(), !c.mowerOff) << c.hook;
        EXPECT_EQ(world.ownBox->enabled(), c.mowerOff) << c.hook;
        EXPECT_EQ(ch.anim->GetBool("isCleaning"), c.cleaning.value_or(cleaningBefore)) << c.hook;
        // Resolved for each world, because the grips belong to the character of the current case.
        auto expected = [&](Target t) -> platform::Transform* {
            return t == RightGrip  ? &ch.mopRightHand->transform()
                   : t == LeftGrip ? &ch.mopLeftHand->transform()
                                   : &oldGrip.transform();
        };
        EXPECT_EQ(world.ik->target(Arm::Right).get(), expected(c.right)) << c.hook;
        EXPECT_EQ(world.ik->target(Arm::Left).get(), expected(c.left)) << c.hook;
        EXPECT_FLOAT_EQ(world.ik->positionWeight(Arm::Right), c.rightWeight) << c.hook;
        EXPECT_FLOAT_EQ(world.ik->positionWeight(Arm::Left), c.leftWeight) << c.hook;
    }
}

// --- model variants ----------------------------------------------------------------------

TEST(CharacterControllerVariants, SwitchingShowsTheNextVariantAndTakesItsParts) {
    CharacterWorld world;
    world.Begin();
    world.character->ChangeTheCharacter(1);
    platform::SceneObject& next = world.Variant(1);
    EXPECT_TRUE(next.activeSelf());
    // The animator sits on child 0 of this variant, whereas start-up takes it from child 4 of the
    // first one.
    EXPECT_EQ(world.character->anim.get(),
              next.transform().GetChild(0).object().GetComponent<platform::Animator>());
    EXPECT_EQ(world.character->followPoint.get(), &next.transform().GetChild(2).object());
    EXPECT_EQ(world.character->stackPoint.get(), &next.transform().GetChild(0).GetChild(0).object());
    EXPECT_EQ(world.character->multiplier, 1);
    // Both scale changes have to be over by now, which is why the scales below are compared
    // exactly.
    world.Run(0.45);
    EXPECT_FALSE(world.Variant(0).activeSelf()) << "hidden once it shrank";
    EXPECT_EQ(world.Variant(0).transform().localScale(), (Vector3{0, 0, 0}));
    EXPECT_EQ(next.transform().localScale(), (Vector3{1, 1, 1}));
}

TEST(CharacterControllerVariants, OutOfRangeDoesNothing) {
    // 4 is the holder's last child but no variant, 7 lies past the end and -1 before the start. 0
    // is refused too, although the first variant exists.
    for (const int temp : {4, 7, 0, -1}) {
        CharacterWorld world;
        world.Begin();
        // A marker that a switch would overwrite; still finding 5 afterwards shows that the call
        // changed nothing here.
        world.character->multiplier = 5;
        world.character->ChangeTheCharacter(temp);
        // Longer than a switch takes, so that a variant hidden or shown with a delay would be
        // noticed as well.
        world.Run(0.5);
        EXPECT_TRUE(world.Shows(0)) << temp;
        for (int v = 1; v < 4; ++v)
            EXPECT_FALSE(world.Shows(v)) << temp;
        EXPECT_EQ(world.character->anim.get(), world.startAnimator) << temp;
        EXPECT_EQ(world.character->multiplier, 5) << temp;
        EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0) << temp;
    }
}

// --- level progress ----------------------------------------------------------------------

TEST(CharacterControllerProgress, LevelEndSizeComesFromTheLevelsGardens) {
    struct Case {
        std::vector<int> gardenChildren;
        float expected;
    };
    const Case cases[] = {{{20}, 11}, {{20, 20}, 30}, {{12, 30, 30}, 21}};
    for (const Case& c : cases) {
        CharacterWorld world;
        auto& registry = platform::SceneObject::Create("Refferer").AddComponent<AITransformPointRefferer>();
        // Index 2 is filled below and CurrentLevel is set to 2, so the level number is used as the
        // index without an offset. Entries 0 and 1 stay empty.
        registry.gardenTransforms.resize(3);
        for (int g : c.gardenChildren) {
            auto& garden = platform::SceneObject::Create("Garden");
            // A garden's size is its number of children; what those children are does not matter
            // here.
            for (int i = 0; i < g; ++i)
                garden.AddChild("Spot");
            registry.gardenTransforms[2].gardens.push_back(garden);
        }
        platform::Preferences::SetInt("CurrentLevel", 2);
        world.Begin();
        world.character->SetLevelEndPercentage();
        EXPECT_EQ(world.character->levelEndPercentageChecker, c.expected)
            << c.gardenChildren.size() << " gardens";
    }
}

TEST(CharacterControllerProgress, EachUnitAdvancesTheBar) {
    CharacterWorld world;
    world.Begin();
    world.character->levelEndPercentageChecker = 4;
    world.stats->levelPassCounter = 2;
    world.character->IncreaseLevelProgress();
    EXPECT_EQ(world.stats->levelPassCounter, 3);
    // The third unit out of a goal of 4 gives 3 / 4 = 0.75.
    EXPECT_FLOAT_EQ(world.hud->levelProgressBar->fillAmount(), 0.75f);

    // A goal of 0 (nothing set it yet) counts the unit but gives the bar no infinite fraction.
    world.character->levelEndPercentageChecker = 0;
    // The count still goes from 3 to 4, while the bar keeps the 0.75 from the call before instead
    // of dividing by zero.
    world.character->IncreaseLevelProgress();
    EXPECT_EQ(world.stats->levelPassCounter, 4);
    EXPECT_FLOAT_EQ(world.hud->levelProgressBar->fillAmount(), 0.75f);
}

TEST(CharacterControllerProgress, LevelEndShowsTheConfetti) {
    CharacterWorld world;
    world.Begin();
    world.character->LevelEndCharacter();
    EXPECT_TRUE(world.character->confetti->activeSelf());
}
