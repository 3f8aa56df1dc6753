#pragma once
// CharacterWorld: a headless game scene with the character built from its content template (so
// the tests see the character the game plays), its stats and HUD, and the floating joystick on
// a canvas, driven through the engine's input.
//
//   Character   as content/characters/CharacterTemplate.h builds it, at StartPoint (3, 0, -2)
//   Canvas / Joystick (full screen, FloatingJoystick) / Background (200 px ring) / Handle
//
// A test about a piece the content might lack takes that piece out of the built character
// before it starts, moving it under a root "Removed" object. The character's animator runs the
// content's controller: layer 0 "Motion" in "Idle", "Walk", "TwoHand" or "Hit"; layer 2 "Rest"
// in "NeutralIdle" until "Walk" or "TwoHand" and back on "Idle".

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "_Behavioral/CharacterController.h"
#include "_Behavioral/FloatingJoystick.h"
#include "_Behavioral/PlayerStats.h"
#include "_Managers/UIManager.h"
#include "_Statics/EventManager.h"
#include "content/characters/CharacterTemplate.h"
#include "content/hud/HudCanvas.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ArmIK.h"
#include "platform/app/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"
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

struct CharacterWorldOptions {
    /// False: everything under the character is taken out, the model holder with it.
    bool modelHolder = true;
    /// False: child 4 of the first model variant, which bears the start-up animator, is taken out.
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
        EventManager::ClearAll();
        engine.scenes().Add("Character", [](platform::Scene&) {});
        engine.Start(0);
        platform::Preferences::SetInt("PowerLevel", options.powerLevel);
        platform::Preferences::SetInt("FirstLevel", options.firstLevel);

        stats = &platform::SceneObject::Create("PlayerStats").AddComponent<PlayerStats>();
        hud = &BuildHud(*engine.scene());
        BuildJoystick(options);
        BuildCharacter(options);
    }
    ~CharacterWorld() { EventManager::ClearAll(); }
    CharacterWorld(const CharacterWorld&) = delete;
    CharacterWorld& operator=(const CharacterWorld&) = delete;

    /// Runs the first frame (the Starts), then gives the character a stored speed of 6.
    void Begin() {
        engine.Frame();
        stats->characterSpeed = 6;
        character->characterSpeed = 6;
    }

    // --- the pointer, in canvas pixels --------------------------------------------------------
    void Press(platform::Vector2 canvasPoint = kTouch) {
        const auto f = Fraction(canvasPoint);
        input.QueuePointerDown(f.x, f.y);
        engine.Frame();
    }
    /// Moves the finger to `radii` ring radii from where it touched down.
    void Drag(platform::Vector2 radii) {
        const auto f = Fraction(kTouch + radii * kRingRadius);
        input.QueuePointerMove(f.x, f.y);
        engine.Frame();
    }
    void Release() {
        input.QueuePointerUp();
        engine.Frame();
    }
    void Run(double seconds) { engine.RunFor(seconds); }

    /// The state of the character's motion layer ("Idle", "Walk", "TwoHand", "Hit").
    [[nodiscard]] std::string MotionState() const { return character->anim->GetCurrentStateName(0); }
    /// The state of the character's rest layer ("NeutralIdle", "Moving").
    [[nodiscard]] std::string RestState() const { return character->anim->GetCurrentStateName(2); }
    [[nodiscard]] platform::SceneObject& Variant(int i) const {
        return modelHolder->transform().GetChild(i).object();
    }
    /// Variant `i` is on show. The stats hide the variants of other power levels by scaling them
    /// to nothing; a variant switch deactivates the one it leaves.
    [[nodiscard]] bool Shows(int i) const {
        const platform::SceneObject& v = Variant(i);
        return v.activeSelf() && v.transform().localScale() != platform::Vector3{0, 0, 0};
    }
    [[nodiscard]] float Yaw() const {
        return platform::Math::EulerAngles(modelHolder->transform().rotation()).y;
    }

    static constexpr platform::Vector2 kTouch{540, 700};
    static constexpr float kRingRadius = 100;

    platform::Engine engine;
    platform::InputSystem& input = engine.AddModule(std::make_unique<platform::InputSystem>());
    platform::PhysicsWorld& physics = engine.AddModule(std::make_unique<platform::PhysicsWorld>());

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
    platform::Vector2 Fraction(platform::Vector2 canvasPoint) const {
        return canvas->CanvasToScreen(canvasPoint) / input.screenSize();
    }

    void BuildJoystick(const CharacterWorldOptions& options) {
        auto& canvasObject = platform::SceneObject::Create("Canvas");
        canvas = &canvasObject.AddComponent<platform::Canvas>();
        if (!options.joystick) return;
        auto& area = platform::UIRect::CreateChild(canvasObject, "Joystick", {.fillParent = true});
        auto& ring = platform::UIRect::CreateChild(area.object(), "Background", {.size = {200, 200}});
        ring.object().AddComponent<platform::Image>();
        auto& knob = platform::UIRect::CreateChild(ring.object(), "Handle", {.size = {80, 80}});
        knob.object().AddComponent<platform::Image>();
        stick = &area.object().AddComponent<FloatingJoystick>(
            platform::JoystickDef{.background = ring, .handle = knob});
    }

    void BuildCharacter(const CharacterWorldOptions& options) {
        startPoint = &platform::SceneObject::Create("StartPoint");
        startPoint->transform().SetPosition({3, 0, -2});
        characterObject = &platform::Instantiate(CharacterTemplate(startPoint));
        character = characterObject->GetComponent<CharacterController>();
        body = characterObject->GetComponent<platform::Rigidbody>();
        ownBox = characterObject->GetComponent<platform::BoxCollider>();
        ik = characterObject->GetComponent<platform::ArmIK>();
        mowerBox = character->mowerCollider.get();
        modelHolder = &characterObject->transform().GetChild(0).object();
        platform::Transform& rig = Variant(0).transform().GetChild(4);
        startAnimator = rig.object().GetComponent<platform::Animator>();

        auto& removed = platform::SceneObject::Create("Removed").transform();
        if (!options.modelHolder) {
            while (characterObject->transform().childCount() > 0)
                characterObject->transform().GetChild(0).SetParent(&removed);
            modelHolder = nullptr;
        }
        if (!options.startAnimator) {
            rig.SetParent(&removed);
            startAnimator = nullptr;
        }
    }
};

} // namespace charactertest
