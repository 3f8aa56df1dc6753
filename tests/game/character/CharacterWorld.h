/*
 * Builds a running engine and a scene in the constructor, then keeps plain pointers to the parts
 * that tests drive or read. Construction only assembles objects; Begin() runs the first frame, so
 * a test can still change stored preferences or fields between the two. After that, Press, Drag
 * and Release each queue one pointer event and run one frame to have it handled, while Run lets
 * time pass. Handlers in the static EventManager outlive a world, so they are cleared at both ends
 * of its life.
 */
#pragma once
// CharacterWorld: a headless game scene with one character built the way content builds it,
// its stats and HUD, and the floating joystick on a canvas, driven through the engine's input.
//
//   Character         Rigidbody (kinematic at rest, no gravity), own BoxCollider (off while the
//                     mower is on), CharacterController
//     #0 ModelHolder
//       #0..#3 Variant0..3   #0 Body (Animator; #0 StackPoint), #1 Hands, #2 FollowPoint,
//                            #3 Back, #4 Rig (Animator used at start); variants 1..3 hidden
//       #4 Shadow            the holder's last child, not a variant
//     #1 LawnMover (shown, BoxCollider trigger = mowerCollider), SledgeHammer, Mop, Vacuum,
//        Plant (hidden), MopRightHand, MopLeftHand, Confetti (hidden)
//   Canvas / Joystick (full screen, FloatingJoystick) / Background (200 px ring) / Handle
//
// Every animator runs Controller(): triggers "Walk", "TwoHand", "Idle", "Hit"; bools
// "isHolding", "isCleaning"; layer 2 ("Rest") sits in "NeutralIdle" until "Walk" or "TwoHand"
// and goes back on "Idle".

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "_Behavioral/CharacterController.h"
#include "_Behavioral/FloatingJoystick.h"
#include "_Behavioral/PlayerStats.h"
#include "_Managers/UIManager.h"
#include "_Statics/EventManager.h"
#include "content/hud/HudCanvas.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ArmIK.h"
#include "platform/app/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/Preferences.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIRect.h"

namespace charactertest {

// A function-local static makes one immutable controller on the first call and shares it between
// all the animators built here. The order of the layers matters: RestState() reads layer 2 by
// index, so a layer put in before "Rest" would make it report another layer's state.
inline std::shared_ptr<const platform::AnimatorController> Controller() {
    using platform::AnimatorParameterType;
    static const auto controller =
        std::make_shared<const platform::AnimatorController>(platform::AnimatorController{
            .name = "Character",
            .parameters = {{.name = "Walk"},
                           {.name = "TwoHand"},
                           {.name = "Idle"},
                           {.name = "Hit"},
                           {.name = "isHolding", .type = AnimatorParameterType::Bool},
                           {.name = "isCleaning", .type = AnimatorParameterType::Bool}},
            .layers = {{.name = "Base",
                        .states = {{.name = "Stand", .clip = platform::AnimationClip{.name = "Stand"}}}},
                       {.name = "Arms",
                        .states = {{.name = "Arms", .clip = platform::AnimationClip{.name = "Arms"}}}},
                       {.name = "Rest",
                        .states = {{.name = "NeutralIdle",
                                    .clip =
                                        platform::AnimationClip{.name = "NeutralIdle", .isLooping = true}},
                                   {.name = "Walking",
                                    .clip = platform::AnimationClip{.name = "Walk", .isLooping = true}},
                                   {.name = "Carrying",
                                    .clip = platform::AnimationClip{.name = "Carry", .isLooping = true}}},
                        .defaultState = "NeutralIdle",
                        .transitions = {{.to = "Walking", .conditions = {{"Walk"}}},
                                        {.to = "Carrying", .conditions = {{"TwoHand"}}},
                                        {.to = "NeutralIdle", .conditions = {{"Idle"}}}}}},
        });
    return controller;
}

// Each switch leaves something out, and the matching pointers in CharacterWorld stay null:
// `modelHolder` off also means no startAnimator, and Variant() and Yaw() must not be called. With
// `startAnimator` off the Rig objects still exist, only without an Animator.
struct CharacterWorldOptions {
    bool modelHolder = true;
    bool startAnimator = true;
    bool joystick = true;
    /// Stored before the character starts.
    int powerLevel = 0;
    int firstLevel = 0;
};

class CharacterWorld {
public:
    explicit CharacterWorld(CharacterWorldOptions options = {}) {
        platform::Log::SetEcho(false);
        platform::Log::Clear();
        // Comes before any component is made, so that subscriptions made while building or
        // starting this world are kept.
        EventManager::ClearAll();
        // The scene's own builder is empty. The objects are made by the calls below, once Start(0)
        // has given the engine a current scene, which BuildHud takes by reference.
        engine.scenes().Add("Character", [](platform::Scene&) {});
        engine.Start(0);
        // Both keys are written even when the options are left at 0, so a value stored by an
        // earlier world can't leak into this one.
        platform::Preferences::SetInt("PowerLevel", options.powerLevel);
        platform::Preferences::SetInt("FirstLevel", options.firstLevel);

        stats = &platform::SceneObject::Create("PlayerStats").AddComponent<PlayerStats>();
        hud = &BuildHud(*engine.scene());
        BuildJoystick(options);
        BuildCharacter(options);
    }
    // The body runs before the members are destroyed, so the handlers are dropped while the engine
    // and its objects still exist.
    ~CharacterWorld() { EventManager::ClearAll(); }
    // A copy would hold pointers and references into the other world's engine.
    CharacterWorld(const CharacterWorld&) = delete;
    CharacterWorld& operator=(const CharacterWorld&) = delete;

    /// Runs the first frame (the Starts), then gives the character a stored speed of 6.
    void Begin() {
        engine.Frame();
        // Set after the frame so that nothing done in the Starts replaces the 6. The stats and the
        // character each hold a speed, and the two are kept equal.
        stats->characterSpeed = 6;
        character->characterSpeed = 6;
    }

    // --- the pointer, in canvas pixels --------------------------------------------------------
    void Press(platform::Vector2 canvasPoint = kTouch) {
        // The finger stays down after this call, until Release().
        const auto f = Fraction(canvasPoint);
        input.QueuePointerDown(f.x, f.y);
        engine.Frame();
    }
    /// Moves the finger to `radii` ring radii from where it touched down.
    void Drag(platform::Vector2 radii) {
        // The position is absolute, counted from kTouch and not from the last drag: {0.5f, 0}
        // gives (540 + 0.5 * 100, 700) = (590, 700) however often it is repeated. It therefore
        // belongs with a Press() at the default point.
        const auto f = Fraction(kTouch + radii * kRingRadius);
        input.QueuePointerMove(f.x, f.y);
        engine.Frame();
    }
    void Release() {
        input.QueuePointerUp();
        engine.Frame();
    }
    void Run(double seconds) { engine.RunFor(seconds); }

    /// The state of the character's rest layer ("NeutralIdle", "Walking", "Carrying").
    [[nodiscard]] std::string RestState() const { return character->anim->GetCurrentStateName(2); }
    // Valid for 0 to 3 and only with a model holder; index 4 would be the Shadow.
    [[nodiscard]] platform::SceneObject& Variant(int i) const {
        return modelHolder->transform().GetChild(i).object();
    }
    // Reads the model holder's world rotation, so it includes any turn of the character object
    // above it.
    [[nodiscard]] float Yaw() const {
        return platform::Math::EulerAngles(modelHolder->transform().rotation()).y;
    }

    static constexpr platform::Vector2 kTouch{540, 700};
    // Half the 200 px side of the Background ring made in BuildJoystick; change both together.
    static constexpr float kRingRadius = 100;

    // Must stay declared before `input` and `physics`: members are initialised in declaration
    // order, and both call AddModule on it. That also puts the modules in place before the
    // constructor body starts the engine.
    platform::Engine engine;
    platform::InputSystem& input = engine.AddModule(std::make_unique<platform::InputSystem>());
    platform::PhysicsWorld& physics = engine.AddModule(std::make_unique<platform::PhysicsWorld>());

    // None of these pointers own anything; the constructor fills them and the objects belong to
    // the engine's scene.
    PlayerStats* stats = nullptr;
    UIManager* hud = nullptr;
    platform::Canvas* canvas = nullptr;
    FloatingJoystick* stick = nullptr;
    platform::SceneObject* characterObject = nullptr;
    platform::SceneObject* modelHolder = nullptr;
    CharacterController* character = nullptr;
    platform::Rigidbody* body = nullptr;
    platform::BoxCollider* ownBox = nullptr;
    platform::BoxCollider* mowerBox = nullptr;
    platform::ArmIK* ik = nullptr;
    platform::Animator* startAnimator = nullptr;
    platform::SceneObject* startPoint = nullptr;

private:
    // The input queue takes positions as fractions of the screen, so a canvas point is first
    // mapped to screen pixels and then divided by the screen size on each axis. A point that lands
    // halfway across the screen gives x = 0.5.
    platform::Vector2 Fraction(platform::Vector2 canvasPoint) const {
        return canvas->CanvasToScreen(canvasPoint) / input.screenSize();
    }

    void BuildJoystick(const CharacterWorldOptions& options) {
        auto& canvasObject = platform::SceneObject::Create("Canvas");
        // Made even without a joystick, because Fraction() needs a canvas for every press and
        // drag.
        canvas = &canvasObject.AddComponent<platform::Canvas>();
        if (!options.joystick) return;
        auto& area = platform::UIRect::CreateChild(canvasObject, "Joystick", {.fillParent = true});
        auto& ring = platform::UIRect::CreateChild(area.object(), "Background", {.size = {200, 200}});
        ring.object().AddComponent<platform::Image>();
        auto& knob = platform::UIRect::CreateChild(ring.object(), "Handle", {.size = {80, 80}});
        knob.object().AddComponent<platform::Image>();
        // Sits on the full-screen area, not on the ring, so a touch can land anywhere. Ring and
        // knob come first because the definition refers to them.
        stick = &area.object().AddComponent<FloatingJoystick>(
            platform::JoystickDef{.background = ring, .handle = knob});
    }

    void BuildCharacter(const CharacterWorldOptions& options) {
        startPoint = &platform::SceneObject::Create("StartPoint");
        // Kept away from the origin, where the character is created, so that a move to the start
        // point shows.
        startPoint->transform().SetPosition({3, 0, -2});

        characterObject = &platform::SceneObject::Create("Character");
        characterObject->SetTag("Player");
        if (options.modelHolder) {
            modelHolder = &characterObject->AddChild("ModelHolder");
            // Children are found by index, so the order of the AddChild calls here is part of the
            // set-up: variants take 0 to 3, and Body to Rig take 0 to 4 inside each.
            for (int v = 0; v < 4; ++v) {
                auto& variant = modelHolder->AddChild("Variant" + std::to_string(v));
                auto& bodyPart = variant.AddChild("Body");
                bodyPart.AddComponent<platform::Animator>(Controller());
                bodyPart.AddChild("StackPoint");
                variant.AddChild("Hands");
                variant.AddChild("FollowPoint");
                variant.AddChild("Back");
                auto& rig = variant.AddChild("Rig");
                if (options.startAnimator) {
                    auto& animator = rig.AddComponent<platform::Animator>(Controller());
                    // All four rigs get an animator, but only the one of the visible variant is
                    // remembered.
                    if (v == 0) startAnimator = &animator;
                }
                if (v > 0) variant.SetActive(false);
            }
            modelHolder->AddChild("Shadow");
        }
        // Without a model holder the character has no children at all: the tools hang elsewhere.
        platform::SceneObject& toolParent =
            options.modelHolder ? *characterObject : platform::SceneObject::Create("Tools");
        // Added before the other tools, which makes it child 1 of the character, right after the
        // model holder.
        auto& mower = toolParent.AddChild("LawnMover");
        mowerBox = &mower.AddComponent<platform::BoxCollider>({.isTrigger = true});
        auto tool = [&](const char* name, bool shown) {
            auto& o = toolParent.AddChild(name);
            o.SetActive(shown);
            return platform::Ref<platform::SceneObject>(o);
        };
        // The references below are filled in before any frame runs, so they are all set when the
        // controller's Start comes in Begin().
        auto& controller = characterObject->AddComponent<CharacterController>();
        controller.lawnMover = mower;
        controller.sledgeHammer = tool("SledgeHammer", false);
        controller.mop = tool("Mop", false);
        controller.vacuumCleaner = tool("Vacuum", false);
        controller.plant = tool("Plant", false);
        controller.mopRightHand = tool("MopRightHand", true);
        controller.mopLeftHand = tool("MopLeftHand", true);
        controller.confetti = tool("Confetti", false);
        controller.mowerCollider = *mowerBox;
        controller.startPoints = *startPoint;
        controller.rotationSpeed = 90;
        body = &characterObject->AddComponent<platform::Rigidbody>(
            {.useGravity = false, .isKinematic = true, .freezeRotation = true});
        ownBox = &characterObject->AddComponent<platform::BoxCollider>({.enabled = false});
        ik = &characterObject->AddComponent<platform::ArmIK>();
        controller.bipedIK = *ik;
        character = &controller;
    }
};

} // namespace charactertest
