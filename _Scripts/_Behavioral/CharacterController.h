#pragma once
// CharacterController: the player character. Turns the floating joystick into a velocity and
// a facing, picks the walk, carry and idle animations, shows the tools the quests hand out
// with the arm targets that hold them, slows the character while it mows, and keeps the
// level-progress bookkeeping every unit of work reports to.
//
// Sections: fields (in the order the game's design lists them) · start-up and input ·
// animation · speed rules · tool hooks · model variants · level progress.
//
// The hierarchy it relies on (content builds it): child 0 of the character is the model
// holder, which turns toward the walking direction; its children are the model variants by
// "PowerLevel", the last child not being a variant. In the first variant child 4 bears the
// animation controller used at start; in every variant child 0 bears the one used after
// ChangeTheCharacter, child 2 is the follow point and child 0/0 the money stack point.
// A piece missing at start (the holder, the variant of "PowerLevel", the animator, the
// joystick, the body) is named once in the log and the character does without it.
//
// Animation requests go through SetAnimationState: the clip on layer 2 tells whether the
// character is at rest ("NeutralIdle"), so a walk that starts again from rest sets its trigger
// again and locks further requests for 0.4 s. Pointer releases, CloseInput and ResetOnHit set
// their triggers directly.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Animator;
class Transform;
class ArmIK;
class BoxCollider;
class ParticleSystem;
class Rigidbody;
class SceneObject;
} // namespace platform

class AIWorkerBehavior;
class AITransformPointRefferer;
class AreaDataHolder;
class CharacterUpgrade;
class FloatingJoystick;

class CharacterController : public platform::Component {
public:
    platform::Ref<FloatingJoystick> joystick;
    platform::Ref<platform::Rigidbody> rb;
    float secCounter = 0;
    /// True while the joystick is held (true at start); the workers read it.
    bool openUpgrade = false;
    bool inputOpen = true;
    bool canAnimateAndMove = true;
    /// Turning rate of the model holder, degrees per second.
    float rotationSpeed = 720;
    /// Current walking speed, units per second.
    float characterSpeed = 0;
    platform::Ref<platform::SceneObject> sawBlade;
    platform::Ref<platform::SceneObject> stackPoint;
    std::vector<platform::Ref<platform::SceneObject>> stackedObjects;
    platform::Ref<platform::Animator> anim;
    platform::Ref<platform::SceneObject> lawnMover, sledgeHammer, mop, vacuumCleaner, plant;
    bool isInGrass = false;
    /// The speed-restore timer is armed; the mowed-area measurement also writes it.
    bool canWalk = false;
    float initialSpeed = 0;
    platform::Ref<AITransformPointRefferer> refferer;
    /// Level progress units that fill the level progress bar.
    float levelEndPercentageChecker = 0;
    float percentageCounter = 0;
    platform::Ref<platform::SceneObject> transformPoints;
    int moneyCounter = 0;
    int counterForSpeed = 0;
    platform::Ref<AreaDataHolder> currentArea;
    platform::Ref<platform::ParticleSystem> grassParticle;
    int initialCount = 0, multiplier = 0;
    bool enterOnce = false;
    bool isTrashQuest = false;
    platform::Ref<platform::SceneObject> startPoints;
    std::vector<platform::Ref<AIWorkerBehavior>> aiWorkers;
    platform::Ref<AIWorkerBehavior> johnWorker, saraWorker, adamWorker;
    platform::Ref<platform::SceneObject> followPoint;
    platform::Ref<CharacterUpgrade> characterUpgrade;
    platform::Ref<CharacterUpgrade> animalZone;
    int junkCapacity = 0;
    platform::Ref<platform::SceneObject> collectPoint, collectPointBack, collectPointFront;
    platform::Ref<platform::ArmIK> bipedIK;
    platform::Ref<platform::SceneObject> trashMovePoint;
    platform::Ref<platform::BoxCollider> mowerCollider;
    bool isHolding = false;
    bool isMoving = false;
    platform::Ref<platform::SceneObject> mopRightHand, mopLeftHand;
    bool isTarrowLevel = false;
    std::string currentAnimationState;
    bool isSet = true;
    bool isEntered = false;
    bool canHit = true;
    float delayVal = 0;
    float itemNumber = 0;
    float lastHeight = 0;
    bool canRemove = true;
    platform::Ref<platform::SceneObject> confetti;

    void Start() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerStay(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

    /// Input off, body velocity zero, trigger "Idle".
    void CloseInput();
    /// Input on (the game-start handler).
    void OpenInput();
    /// Sets isHolding and the animation bool "isHolding" to `carry`; isMoving true.
    void CarryItem(bool carry);
    /// Sets `trigger` unless the gates of the "NeutralIdle" clip on layer 2 say otherwise.
    void SetAnimationState(std::string_view trigger);
    /// Ends the hitting state: canHit true, "Hit" reset, "Walk" or "Idle" set.
    void ResetOnHit();

    /// Slows the character for one cut grass tuft, never below 4 or above the stored speed.
    void DecreaseSpeedWhileCutting();
    /// characterSpeed = the stored speed of PlayerStats.
    void SpeedToNormal();

    void StartRemoveQuest();
    void FinishRemoveQuest();
    void StartCelaningQuest();
    void StartVacumQuest();
    void StartPlantQuest();
    void FinishGrassQuest();
    void FinishVacuumQuest();
    void FinishPlant();

    /// Shows model variant `temp` (1..3) and hides the one before it; above 3 does nothing.
    void ChangeTheCharacter(int temp);
    /// Recomputes levelEndPercentageChecker from the gardens of the current level.
    void SetLevelEndPercentage();
    /// One unit of work done: PlayerStats.levelPassCounter + 1 and the HUD's bar redrawn.
    void IncreaseLevelProgress();
    /// Shows the confetti of a finished level.
    void LevelEndCharacter();

private:
    /// Takes the model holder, the start-up animator and the follow point, naming in the log
    /// whichever the content lacks.
    void TakeModelParts();
    /// The first "Grass" trigger: remembers the area, switches the cut-grass particles and
    /// notes the speed to come back to.
    void EnterGrass(platform::Collider& grass);
    void ExitGrass();
    /// "isCleaning" on; the right arm's target is the right grip at weight 0, and with
    /// `withLeftHand` the left arm's target the left grip at the cleaning weight.
    void HoldCleaningTool(bool withLeftHand);
    /// "isCleaning" off, both arm weights 0.
    void PutCleaningToolDown();
    /// Hides the mowing tool for good and lets the character's own box touch the zones.
    void PutMowerAway();
    /// PlayerStats' speed; without stats, the current speed (so restoring changes nothing).
    [[nodiscard]] float StoredSpeed() const;

    /// After 0.1 s: the very first level starts by itself.
    platform::Routine StartFirstLevel();
    /// Lets animation requests through again 0.4 s after a walk restarted from rest.
    platform::Routine UnlockAnimation();
    /// One second after arming: back to the stored speed when no money came in meanwhile.
    platform::Routine RestoreSpeedLater();
    /// openUpgrade true after 0.3 s.
    platform::Routine OpenUpgradeTrue();

    /// Child 0: turns toward the walking direction; its children are the model variants.
    platform::Ref<platform::Transform> modelHolder_;
};
