/*
 * Steers the player character, answers the tagged zones it touches, swaps its tools and model
 * variants and counts level progress. Start gathers the joystick, body and model parts; Update
 * then steers while inputOpen is set, turning characterSpeed into velocity. Entering grass records
 * the base speed, cutting lowers characterSpeed from it, and leaving or pausing restores the
 * stored one. Walk animations go through SetAnimationState, which canHit and isSet can lock.
 * ChangeTheCharacter replaces the animator and the follow point, so both must be read through the
 * members and not kept elsewhere.
 */
#include "_Behavioral/CharacterController.h"

#include <algorithm>
#include <string>

#include "Garden/Scripts/AreaDataHolder.h"
#include "_Behavioral/AITransformPointRefferer.h"
#include "_Behavioral/FloatingJoystick.h"
#include "_Behavioral/PlayerStats.h"
#include "_Managers/UIManager.h"
#include "_Statics/EventManager.h"
#include "_Statics/UpgradeManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ArmIK.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/store/Preferences.h"
#include "platform/tween/Tween.h"

using platform::Arm;
using platform::Vector3;

namespace {
// Layer 2 of the character's controller plays "NeutralIdle" while the character is at rest.
constexpr int kIdleLayer = 2;
// Holds for the first variant at start-up; after a variant change the animator is taken from child
// 0 instead.
constexpr int kStartAnimatorChild = 4;
constexpr int kFollowPointChild = 2;
// Below this the walk would only jitter in place.
constexpr float kWalkSpeed = 0.2f;
constexpr float kMinimumCuttingSpeed = 4;
// Blade power per unit of speed it gives back while cutting.
constexpr float kBladePowerPerSpeed = 300;
constexpr float kCleaningArmWeight = 0.7f;

// Gives null for a missing parent or an index out of range, so lookups can be nested and checked
// once at the end.
platform::SceneObject* ChildOf(platform::Transform* parent, int index) {
    if (!parent || index < 0 || index >= parent->childCount()) return nullptr;
    return &parent->GetChild(index).object();
}

platform::SceneObject* ChildOf(platform::SceneObject* parent, int index) {
    return parent ? ChildOf(&parent->transform(), index) : nullptr;
}

} // namespace

// --- start-up and input ------------------------------------------------------------------

void CharacterController::Start() {
    if (platform::SceneObject* start = startPoints.get())
        transform().SetPosition(start->transform().position());
    openUpgrade = true;

    joystick = platform::FindObjectOfType<FloatingJoystick>();
    if (!joystick)
        platform::Log::Error(Describe() +
                             ": there is no FloatingJoystick in the scene, so nothing steers the character");
    rb = GetComponent<platform::Rigidbody>();
    if (!rb) platform::Log::Error(Describe() + ": the character has no Rigidbody, so it cannot move");

    TakeModelParts();
    refferer = platform::FindObjectOfType<AITransformPointRefferer>();

    // Registered before the routine below starts, so the listener is in place when that routine
    // raises the start event. OnDisable takes it back.
    EventManager::OnGameStart.Add(this, &CharacterController::OpenInput);
    StartRoutine(StartFirstLevel());
}

void CharacterController::TakeModelParts() {
    platform::SceneObject* holder = ChildOf(&transform(), 0);
    if (!holder) {
        platform::Log::Error(
            Describe() + ": the character has no model holder (child 0), so it neither turns nor animates");
        return;
    }
    // Kept even when the animator lookup below fails, so the character still turns.
    modelHolder_ = holder->transform();

    // The animator is looked up under variant 0, while the follow point further down comes from
    // the variant on show.
    platform::SceneObject* animated = ChildOf(ChildOf(holder, 0), kStartAnimatorChild);
    anim = animated ? animated->GetComponent<platform::Animator>() : nullptr;
    if (!anim)
        platform::Log::Error(
            Describe() +
            ": child 4 of the first model variant has no Animator, so the character does not animate");

    // The variant on show: the stats name a stored level without a variant once, and show the first.
    const int powerLevel = PlayerStats::ShownModelVariant(holder->transform());
    platform::SceneObject* variant = ChildOf(holder, powerLevel);
    if (!variant || holder->transform().childCount() < 2) {
        platform::Log::Error(Describe() +
                             ": the model holder has no model variant, so workers have no point to follow");
        return;
    }
    followPoint = ChildOf(variant, kFollowPointChild);
    if (!followPoint)
        platform::Log::Error(Describe() + ": model variant " + std::to_string(powerLevel) +
                             " has no follow point (child 2)");
}

void CharacterController::OnDisable() {
    EventManager::OnGameStart.Remove(this, &CharacterController::OpenInput);
}

platform::Routine CharacterController::StartFirstLevel() {
    co_await platform::Wait(0.1f);
    // A missing key reads as 0 and counts as the first level; any other value ends the routine
    // without raising the event.
    if (platform::Preferences::GetInt("FirstLevel", 0) != 0) co_return;
    EventManager::GameStartEvent();
    if (UIManager* hud = UIManager::instance.get()) hud->OpenFirstLevel();
}

void CharacterController::Update() {
    // A finger lifted while input is closed goes unnoticed here, which is why CloseInput stops the
    // body and sets "Idle" itself.
    if (!inputOpen) return;
    platform::Rigidbody* body = rb.get();

    if (platform::Input::GetPointerDown()) {
        isMoving = true;
        if (body) body->SetKinematic(false);
    }

    if (platform::Input::GetPointer()) {
        // A finger held on through closed input (a pad, the wheel) finds the body held in place;
        // it walks on at once, whichever of the panels gave the input back.
        if (body && body->isKinematic()) body->SetKinematic(false);
        const FloatingJoystick* stick = joystick.get();
        const float h = stick ? stick->Horizontal() : 0.0f;
        const float v = stick ? stick->Vertical() : 0.0f;
        // The stick's deflection scales the speed: at (0.6, 0.8) and characterSpeed 5 the velocity
        // is (3, 0, 4), a length of 5, and half that deflection gives half the speed. The vertical
        // part is written as 0 every frame, so no falling speed builds up while the player steers.
        const Vector3 velocity{h * characterSpeed, 0, v * characterSpeed};
        if (body) body->SetVelocity(velocity);

        Vector3 direction{h, 0, v};
        const float length = glm::length(direction);
        // The unit vector serves the facing only, so a slight push turns the model as fast as a
        // full one. A centred stick gives zero and skips the turn below.
        direction = length > 1e-5f ? direction / length : Vector3{0, 0, 0};
        if (glm::dot(direction, direction) >= 1e-10f && canHit) {
            if (platform::Transform* holder = modelHolder_.get()) {
                // Turns the model holder and not the character's root. Scaling by the frame time
                // keeps the turning rate the same at different frame rates.
                holder->SetRotation(platform::Math::RotateTowards(
                    holder->rotation(), platform::Math::LookRotation(direction, platform::Math::Up),
                    rotationSpeed * platform::Time::deltaTime));
            }
        }

        // Without a body the wanted velocity is used, so the animation still follows the stick.
        const float speed = glm::length(body ? body->velocity() : velocity);
        if (speed > kWalkSpeed) SetAnimationState(isHolding ? "TwoHand" : "Walk");
    } else if (platform::Input::GetPointerUp()) {
        if (body) {
            body->SetVelocity({0, 0, 0});
            body->SetKinematic(true);
        }
        if (platform::Animator* a = anim.get()) a->SetTrigger("Idle");
        isMoving = false;
    }
}

void CharacterController::CloseInput() {
    inputOpen = false;
    if (platform::Rigidbody* body = rb.get()) {
        body->SetVelocity({0, 0, 0});
        // Held where it stands: a door swinging shut would otherwise slide a character that
        // the player cannot steer off the pad it waits on.
        body->SetKinematic(true);
    }
    if (platform::Animator* a = anim.get()) a->SetTrigger("Idle");
}

// Lifts the flag only; the body stays held until Update sees the pointer down.
void CharacterController::OpenInput() { inputOpen = true; }

// While isHolding is set, Update asks for "TwoHand" instead of "Walk".
void CharacterController::CarryItem(bool carry) {
    isHolding = carry;
    if (platform::Animator* a = anim.get()) a->SetBool("isHolding", carry);
    isMoving = true;
}

// The workers read openUpgrade when they choose between their walking and idle animations, so the
// delay holds for them too.
platform::Routine CharacterController::OpenUpgradeTrue() {
    co_await platform::Wait(0.3f);
    openUpgrade = true;
}

// --- animation ---------------------------------------------------------------------------

void CharacterController::SetAnimationState(std::string_view trigger) {
    if (!canHit) return;
    platform::Animator* a = anim.get();
    if (!a) return;
    // The clip name tells whether the character is really at rest; the last requested trigger
    // alone cannot, because "Idle" is also set directly on the animator. No clip on the layer
    // means no decision is made.
    const std::string& clip = a->GetCurrentClipName(kIdleLayer);
    if (clip.empty() || !isSet) return;

    const bool atRest = clip == "NeutralIdle";
    // Away from rest a repeated request is dropped. At rest the same trigger must pass: after
    // walk, stop and walk again, currentAnimationState still says "Walk" although the character
    // stands idle.
    if (!atRest && trigger == currentAnimationState) return;
    if (atRest && currentAnimationState == "NeutralIdle") return;

    // Nothing has been requested yet at the first walk: there is no trigger to take back.
    if (!currentAnimationState.empty()) a->ResetTrigger(currentAnimationState);
    a->SetTrigger(trigger);
    currentAnimationState = trigger;
    if (atRest) {
        // The idle clip keeps playing for a few frames after the walk trigger is set; without
        // the lock every one of those frames would set the trigger again.
        isSet = false;
        StartRoutine(UnlockAnimation());
    }
}

platform::Routine CharacterController::UnlockAnimation() {
    co_await platform::Wait(0.4f);
    isSet = true;
}

// Runs when the character leaves a destructible. Taking "Hit" back keeps a blow that was requested
// but not yet played from starting after the character has walked away.
void CharacterController::ResetOnHit() {
    canHit = true;
    if (platform::Animator* a = anim.get()) {
        a->ResetTrigger("Hit");
        a->SetTrigger(isMoving ? "Walk" : "Idle");
    }
}

// --- zones -------------------------------------------------------------------------------

void CharacterController::OnTriggerEnter(platform::Collider& other) {
    const platform::SceneObject& zone = other.object();
    // While isInGrass is set, a further grass collider does not replace currentArea or the
    // recorded base speed.
    if (zone.CompareTag("Grass") && !isInGrass) EnterGrass(other);
    if (zone.CompareTag("Destructable")) HandToHitRelay(other);
    if (zone.CompareTag("BaseElement")) EnterStation(other);
    if (zone.CompareTag("TrashRemover")) EnterTrashRemover(other);
    if (zone.CompareTag("Floor")) PlaceFloorPiece(other);
    if (zone.CompareTag("Wall")) PlaceWallPiece(other);
    if (zone.CompareTag("Furniture")) PlaceFurnitureBox(other);
}

void CharacterController::OnTriggerStay(platform::Collider& other) {
    if (other.object().CompareTag("BaseElement")) DwellInStation(other);
    // Stays arrive again and again, so canWalk lets one speed check run at a time;
    // RestoreSpeedLater clears it when the check is over, and the next stay starts another.
    if (other.object().CompareTag("Grass") && !canWalk) {
        StartRoutine(RestoreSpeedLater());
        canWalk = true;
    }
    if (other.object().CompareTag("Destructable")) FaceDestructable(other);
    // A character standing in a slot when its pieces arrive places one there without stepping
    // out and back in.
    if (other.object().CompareTag("Floor")) PlaceFloorPiece(other);
    if (other.object().CompareTag("Wall")) PlaceWallPiece(other);
    if (other.object().CompareTag("Furniture")) PlaceFurnitureBox(other);
}

void CharacterController::OnTriggerExit(platform::Collider& other) {
    if (other.object().CompareTag("BaseElement")) {
        // Decided at the next step, once the stays have told whether another collider is inside.
        for (StationZone& record : stationZones_) {
            if (record.zone.get() == &other.object()) record.leaving = true;
        }
    }
    if (other.object().CompareTag("Destructable")) ResetOnHit();
    if (other.object().CompareTag("Grass")) ExitGrass();
}

// --- speed rules -------------------------------------------------------------------------

float CharacterController::StoredSpeed() const {
    const PlayerStats* stats = PlayerStats::instance.get();
    // Without stats the current speed is returned, so callers that assign it back change nothing.
    return stats ? stats->characterSpeed : characterSpeed;
}

void CharacterController::EnterGrass(platform::Collider& grass) {
    currentArea = grass.object().GetComponent<AreaDataHolder>();
    if (AreaDataHolder* area = currentArea.get()) {
        // The area picks its own cut-grass effect among the siblings of the current one.
        if (platform::ParticleSystem* current = grassParticle.get()) {
            // An index outside the siblings gives null and leaves the present effect in use.
            if (platform::SceneObject* chosen =
                    ChildOf(current->transform().parent(), area->particleNumber)) {
                if (auto* particles = chosen->GetComponent<platform::ParticleSystem>())
                    grassParticle = particles;
                chosen->SetActive(true);
            }
        }
        transformPoints = area->transforPoint;
    }
    // Taken from the stored speed and not from characterSpeed, so a slowdown still in force does
    // not become the new base.
    initialSpeed = StoredSpeed();
    isInGrass = true;
}

void CharacterController::ExitGrass() {
    isInGrass = false;
    moneyCounter = 0;
    characterSpeed = StoredSpeed();
}

// Compares moneyCounter with its value at the previous check. If it went from 10 to 14, 14 is
// noted and the speed stays; if it is still 14 a second later, nothing was gained in between and
// the normal speed returns.
platform::Routine CharacterController::RestoreSpeedLater() {
    co_await platform::Wait(1.0f);
    if (moneyCounter == counterForSpeed) {
        SpeedToNormal();
    } else {
        counterForSpeed = moneyCounter;
    }
    canWalk = false;
}

void CharacterController::DecreaseSpeedWhileCutting() {
    const PlayerStats* stats = PlayerStats::instance.get();
    if (!stats) return;
    // If the grass entered carried no area data, any area found in the scene supplies the grass
    // power.
    if (!currentArea) currentArea = platform::FindObjectOfType<AreaDataHolder>();
    const AreaDataHolder* area = currentArea.get();
    if (!area) return;
    // With a base of 8, blade power 300 and grass power 3 this gives 8 + 1 − 3 = 6.
    const float slowed = initialSpeed + stats->sawBladePower / kBladePowerPerSpeed - area->grassPower;
    // A result of 2 is raised to 4. The cap comes last, so a strong blade never makes cutting
    // faster than the stored speed, and a stored speed of 3 wins over the minimum of 4.
    characterSpeed = std::min(std::max(slowed, kMinimumCuttingSpeed), stats->characterSpeed);
}

void CharacterController::SpeedToNormal() { characterSpeed = StoredSpeed(); }

// --- tool hooks --------------------------------------------------------------------------
// The cleaning tools are held with the left hand on the grip; the right arm stays with its
// animation.

void CharacterController::StartRemoveQuest() { platform::SetActive(sledgeHammer, true); }

void CharacterController::FinishRemoveQuest() { platform::SetActive(sledgeHammer, false); }

void CharacterController::StartCelaningQuest() {
    platform::SetActive(mop, true);
    HoldCleaningTool(true);
}

void CharacterController::StartVacumQuest() {
    platform::SetActive(vacuumCleaner, true);
    HoldCleaningTool(true);
}

// The plant is carried without the left-hand grip, so the left arm's target and weight are left as
// they were.
void CharacterController::StartPlantQuest() {
    platform::SetActive(plant, true);
    HoldCleaningTool(false);
}

void CharacterController::FinishGrassQuest() {
    platform::SetActive(mop, false);
    PutMowerAway();
    PutCleaningToolDown();
}

// Leaves the mower alone, unlike the other two finishing hooks.
void CharacterController::FinishVacuumQuest() {
    platform::SetActive(vacuumCleaner, false);
    PutCleaningToolDown();
}

void CharacterController::FinishPlant() {
    platform::SetActive(plant, false);
    PutMowerAway();
    PutCleaningToolDown();
}

void CharacterController::HoldCleaningTool(bool withLeftHand) {
    if (platform::Animator* a = anim.get()) a->SetBool("isCleaning", true);
    platform::ArmIK* ik = bipedIK.get();
    if (!ik) return;
    ik->SetTarget(Arm::Right, mopRightHand ? &mopRightHand->transform() : nullptr);
    // At weight 0 the target set above has no pull on the right arm.
    ik->SetPositionWeight(Arm::Right, 0);
    if (!withLeftHand) return;
    // A missing grip object clears the target instead of keeping one from an earlier tool.
    ik->SetTarget(Arm::Left, mopLeftHand ? &mopLeftHand->transform() : nullptr);
    ik->SetPositionWeight(Arm::Left, kCleaningArmWeight);
}

void CharacterController::PutCleaningToolDown() {
    if (platform::Animator* a = anim.get()) a->SetBool("isCleaning", false);
    if (platform::ArmIK* ik = bipedIK.get()) {
        // Zero weights hand both arms back to the animation; the targets themselves stay set.
        ik->SetPositionWeight(Arm::Right, 0);
        ik->SetPositionWeight(Arm::Left, 0);
    }
}

void CharacterController::PutMowerAway() {
    // From here on the character's own box is what the zones touch.
    platform::SetActive(lawnMover, false);
    if (platform::BoxCollider* blade = mowerCollider.get()) blade->SetEnabled(false);
    if (auto* own = GetComponent<platform::BoxCollider>()) own->SetEnabled(true);
}

// --- model variants ----------------------------------------------------------------------

void CharacterController::ChangeTheCharacter(int temp) {
    // Variant 0 is the one the character starts in; there is nothing before it to hide.
    if (temp > 3 || temp <= 0) return;
    platform::Transform* holder = modelHolder_.get();
    // Both variants are looked up before anything changes, so a missing one leaves the present
    // look untouched.
    platform::SceneObject* previous = ChildOf(holder, temp - 1);
    platform::SceneObject* next = ChildOf(holder, temp);
    if (!previous || !next) {
        platform::Log::Error(Describe() + ": the model holder has no variants " + std::to_string(temp - 1) +
                             " and " + std::to_string(temp) + " to switch between");
        return;
    }

    // The shrinking ends 0.3 s later, when the object may already be gone; the Ref lets the
    // callback notice that.
    platform::Ref<platform::SceneObject> hidden = *previous;
    platform::Tween::Scale(*previous, 0.0f, 0.3f).OnComplete([hidden] {
        if (platform::SceneObject* o = hidden.get()) o->SetActive(false);
    });
    next->SetActive(true);
    platform::Tween::Scale(*next, 1.0f, 0.4f);

    platform::SceneObject* body = ChildOf(next, 0);
    // From here on triggers go to the new variant's animator. A body without one leaves anim null,
    // which the animation code checks for.
    anim = body ? body->GetComponent<platform::Animator>() : nullptr;
    // The butterflies read followPoint at every physics step, so they head for the new variant's
    // point straight away.
    followPoint = ChildOf(next, kFollowPointChild);
    stackPoint = ChildOf(body, 0);
    multiplier = 1;
}

// --- level progress ----------------------------------------------------------------------

void CharacterController::SetLevelEndPercentage() {
    const AITransformPointRefferer* gardensByLevel = refferer.get();
    if (!gardensByLevel) return;
    const int level = platform::Preferences::GetInt("CurrentLevel", 0);
    // The stored level is checked before it is used as an index; on failure the previous goal
    // stays in place.
    if (level < 0 || level >= static_cast<int>(gardensByLevel->gardenTransforms.size())) {
        platform::Log::Error(Describe() + ": the waypoint registry has no gardens for level " +
                             std::to_string(level));
        return;
    }
    const auto& gardens = gardensByLevel->gardenTransforms[static_cast<std::size_t>(level)].gardens;
    const platform::SceneObject* first = gardens.empty() ? nullptr : gardens.front().get();
    if (!first) {
        platform::Log::Error(Describe() + ": level " + std::to_string(level) + " lists no first garden");
        return;
    }
    // Every garden of the level is taken to have as many turners as the first.
    const int count = static_cast<int>(gardens.size());
    // Children of the garden that are not turners are taken off, and their number differs between
    // a lone garden and gardens in a row.
    const int perGarden = first->transform().childCount() -
                          (count < 2 ? kFixedChildrenOfLoneGarden : kFixedChildrenOfGardenInRow);
    // Three gardens with 40 turners each give a goal of 120.
    levelEndPercentageChecker = static_cast<float>(count * perGarden);
}

void CharacterController::IncreaseLevelProgress() {
    PlayerStats* stats = PlayerStats::instance.get();
    if (!stats) return;
    // Counted even when there is no goal or no HUD, so the total does not depend on what can be
    // shown.
    stats->levelPassCounter += 1;
    // A level without a goal has no fraction to show; the bar would get infinity.
    if (levelEndPercentageChecker <= 0) return;
    // With a goal of 120, the 30th step shows 30 / 120 = 0.25. The cast keeps the division from
    // being done in whole numbers should the goal ever become an integer.
    if (UIManager* hud = UIManager::instance.get())
        hud->RefleshProgressBar(static_cast<float>(stats->levelPassCounter) / levelEndPercentageChecker);
}

void CharacterController::LevelEndCharacter() { platform::SetActive(confetti, true); }
