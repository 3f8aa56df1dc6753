#pragma once
// CharacterController: the player character. Turns the floating joystick into a velocity and
// a facing, picks the walk, carry and idle animations, shows the tools the quests hand out
// with the arm targets that hold them, slows the character while it mows, and keeps the
// level-progress bookkeeping every unit of work reports to.
//
// Sections: fields, grouped by what reads them (this class first, then the zone, quest,
// stacking and worker code) · start-up and input · animation · speed rules · tool hooks ·
// model variants · level progress.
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
    // --- input and movement ---------------------------------------------------------------
    /// The floating joystick whose two axes steer the character; found in the scene at start.
    platform::Ref<FloatingJoystick> joystick;
    /// The character's own body, moved by velocity; taken at start.
    platform::Ref<platform::Rigidbody> rb;
    /// True while the joystick is held (true at start); the workers read it.
    bool openUpgrade = false;
    /// The player may move the character; CloseInput and OpenInput switch it.
    bool inputOpen = true;
    /// Kept for the scene's designers; nothing reads it.
    bool canAnimateAndMove = true;
    /// Turning rate of the model holder, degrees per second.
    float rotationSpeed = 720;
    /// Current walking speed, units per second; the speed rules and the quests change it.
    float characterSpeed = 0;
    /// The pointer is held (also set by CarryItem).
    bool isMoving = false;
    /// Where the character stands at start.
    platform::Ref<platform::SceneObject> startPoints;

    // --- animation ------------------------------------------------------------------------
    /// The animation controller of the model variant on show.
    platform::Ref<platform::Animator> anim;
    /// The last trigger set through SetAnimationState ("" before the first).
    std::string currentAnimationState;
    /// Animation requests are let through; off for 0.4 s after a walk restarted from rest.
    bool isSet = true;

    // --- tools ----------------------------------------------------------------------------
    /// The cutting blade; PlayerStats scales it to the blade size and spins its first child.
    platform::Ref<platform::SceneObject> sawBlade;
    /// The mowing tool, shown until the grass quest ends.
    platform::Ref<platform::SceneObject> lawnMover;
    /// The hammer of the trash quest.
    platform::Ref<platform::SceneObject> sledgeHammer;
    /// The mop of the cleaning quest.
    platform::Ref<platform::SceneObject> mop;
    /// The vacuum cleaner of the vacuum quest.
    platform::Ref<platform::SceneObject> vacuumCleaner;
    /// The plant tool of the planting quest.
    platform::Ref<platform::SceneObject> plant;
    /// The mowing tool's collider; switched off with the tool.
    platform::Ref<platform::BoxCollider> mowerCollider;
    /// The arm rig that holds the cleaning tools.
    platform::Ref<platform::ArmIK> bipedIK;
    /// Right-hand grip on the cleaning tool, the right arm's target.
    platform::Ref<platform::SceneObject> mopRightHand;
    /// Left-hand grip on the cleaning tool, the left arm's target.
    platform::Ref<platform::SceneObject> mopLeftHand;

    // --- grass and the speed rules --------------------------------------------------------
    /// Inside a grass area; the onboarding guide reads it.
    bool isInGrass = false;
    /// The speed-restore timer is armed; the mowed-area measurement also writes it.
    bool canWalk = false;
    /// The stored speed when the character entered the grass, units per second.
    float initialSpeed = 0;
    /// The grass area the character is in.
    platform::Ref<AreaDataHolder> currentArea;
    /// The cut-grass particles of the current area; the bale pickup plays them.
    platform::Ref<platform::ParticleSystem> grassParticle;
    /// The current area's bale spots, taken on entering it; nothing here reads it.
    platform::Ref<platform::SceneObject> transformPoints;
    /// Compared by the speed-restore timer and the money pickup; reset on leaving grass.
    int moneyCounter = 0;
    /// moneyCounter as the previous speed-restore timer saw it.
    int counterForSpeed = 0;

    // --- level progress -------------------------------------------------------------------
    /// The waypoint registry whose per-level gardens size the progress goal.
    platform::Ref<AITransformPointRefferer> refferer;
    /// Level progress units that fill the level progress bar; the quests also set it.
    float levelEndPercentageChecker = 0;
    /// Kept for the scene's designers; nothing reads it.
    float percentageCounter = 0;
    /// The celebration effect shown when a level ends.
    platform::Ref<platform::SceneObject> confetti;

    // --- used by the zone code (stations, trash remover, destructibles) -------------------
    /// Dwell on the station the character stands in: rises by 3 a second, enters it past 1.
    float secCounter = 0;
    /// The current station has been entered (its dwell is over).
    bool isEntered = false;
    /// The station whose trigger was entered last; hired workers are placed through it.
    platform::Ref<CharacterUpgrade> characterUpgrade;
    /// Drop point of the trash remover entered last.
    platform::Ref<platform::SceneObject> trashMovePoint;
    /// Not busy hitting a destructible; while false the joystick neither turns nor animates.
    bool canHit = true;

    // --- used by the quests ---------------------------------------------------------------
    /// The trash quest runs, so floor dirt may be picked up.
    bool isTrashQuest = false;
    /// The themed level runs (copied from the floor quest); placed floor pieces scale for it.
    bool isTarrowLevel = false;

    // --- used by the stacking code (money bundles and renovation items) -------------------
    /// Parent of the carried money bundles, in the model variant on show.
    platform::Ref<platform::SceneObject> stackPoint;
    /// The carried money bundles, in pickup order.
    std::vector<platform::Ref<platform::SceneObject>> stackedObjects;
    /// Size of the pile when the current column began.
    int initialCount = 0;
    /// 1-based number of the current column; 0 before the first pickup.
    int multiplier = 0;
    /// Start delay of the next bundle delivered at the bank, seconds.
    float delayVal = 0;
    /// Number of renovation items carried.
    int junkCapacity = 0;
    /// Height of the carried renovation stack, world units.
    float itemNumber = 0;
    /// Height of the renovation item taken last, world units.
    float lastHeight = 0;
    /// The carry point used last for renovation items.
    platform::Ref<platform::SceneObject> collectPoint;
    /// Carry point on the back.
    platform::Ref<platform::SceneObject> collectPointBack;
    /// Carry point in front, in the arms.
    platform::Ref<platform::SceneObject> collectPointFront;
    /// Renovation items are carried in the arms; CarryItem sets it.
    bool isHolding = false;

    // --- used by the workers and butterflies ----------------------------------------------
    /// The worker agents of the scene.
    std::vector<platform::Ref<AIWorkerBehavior>> aiWorkers;
    /// The hired worker John, once placed.
    platform::Ref<AIWorkerBehavior> johnWorker;
    /// The hired worker Sara, once placed.
    platform::Ref<AIWorkerBehavior> saraWorker;
    /// The hired worker Adam, once placed.
    platform::Ref<AIWorkerBehavior> adamWorker;
    /// The point hired workers follow, in the model variant on show.
    platform::Ref<platform::SceneObject> followPoint;
    /// The butterfly station; bought butterflies are placed through it.
    platform::Ref<CharacterUpgrade> animalZone;

    // --- kept for the scene's designers; nothing reads them -------------------------------
    /// Nothing reads it.
    bool enterOnce = false;
    /// Nothing reads it.
    bool canRemove = true;

    // --- garden layout --------------------------------------------------------------------
    // A garden's children are its fixed pieces followed by its grass turners, one progress unit
    // each, so the goal is the child count less the fixed pieces.
    /// Fixed pieces of each garden in a row of two or more: area, two patches, spots, border.
    static constexpr int kFixedChildrenOfGardenInRow = 5;
    /// Fixed pieces of a garden that makes a stage on its own.
    static constexpr int kFixedChildrenOfLoneGarden = 9;

    void Start() override;
    void OnDisable() override;
    void Update() override;
    /// Leaves the station zones the last physics step left.
    void FixedUpdate() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerStay(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

    /// Input off, body velocity zero and held in place (kinematic, so nothing pushes it), trigger
    /// "Idle".
    void CloseInput();
    /// Input on (the game-start handler); a finger held through walks on at once.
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

    // --- carrying and selling ---------------------------------------------------------------
    /// The bank: every bundle of the pile, first picked first, sinks into `movePoint` (0.5 s,
    /// each 0.0055 s after the one before) and is paid as it arrives; the bonus of the bundle
    /// kinds is paid at once. The pile is empty when this returns.
    void SendMoneysToTheMarket(platform::SceneObject& movePoint);
    /// Puts a renovation item on the front carry point, `height` higher than the last.
    void CollectItems(platform::SceneObject& item, float height, bool isCollectBack);
    /// Puts a renovation item on the back carry point, `height` higher than the last.
    void CollectItemsOnBack(platform::SceneObject& item, float height, bool isCollectBack);
    /// Puts `item` back on the carry point used last, `height` higher.
    void RemoveItems(platform::SceneObject& item, float height);
    /// Drops every carried trash piece into `trashMovePoint`, 0.01 s apart; each counts one
    /// unit of level progress as it lands.
    void RemoveTrashes();

private:
    // --- renovation zones (CharacterTrash.cpp, CharacterFloorSlot.cpp, CharacterWallSlot.cpp,
    // CharacterFurnitureSlot.cpp) ----------------------------------------------------------
    /// A destructible came in reach: the hit relay takes it as its target.
    void HandToHitRelay(platform::Collider& destructable);
    /// Every step beside a destructible: turns to it and swings when ready.
    void FaceDestructable(platform::Collider& destructable);
    /// A trash remover: its first child becomes the drop point, then RemoveTrashes.
    void EnterTrashRemover(platform::Collider& remover);
    /// Places the last carried floor piece into the slot.
    void PlaceFloorPiece(platform::Collider& slot);
    /// Places the last carried wall piece into the slot.
    void PlaceWallPiece(platform::Collider& slot);
    /// Places the last carried furniture box into the slot.
    void PlaceFurnitureBox(platform::Collider& slot);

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

    // --- stations ----------------------------------------------------------------------------
    // The character's feet and its mower (or, later, its own box) may both be inside one zone:
    // it dwells once per physics step, and one of them leaving is a leave only when no other
    // is still inside, which the stays of that same step tell (a collider switched off sends
    // its own side no exit at all, so counting enters and exits would go stale).
    struct StationZone {
        platform::Ref<platform::SceneObject> zone;
        float lastStep = -1;
        bool leaving = false;
        bool ringMissingTold = false;
    };
    std::vector<StationZone> stationZones_;

    /// Remembers the station.
    void EnterStation(platform::Collider& zone);
    /// The dwell: the counter, the ring, the entry after a third of a second, the current call.
    void DwellInStation(platform::Collider& zone);
    /// Leaves the zones that one of the character's colliders left in the last step and none
    /// still touches: counter and ring back to 0, and the station's exit.
    void LeaveStations();
    StationZone& ZoneRecord(platform::SceneObject& zone);
    /// Sets the fill of the zone's ring (child 2 of child 0 of child 1 of the zone's parent).
    void SetRingFill(StationZone& record, float amount);
    /// 1.3 s after a delivery: hides what sank into the bank, all but its first child.
    platform::Routine CloseMoneys(platform::Ref<platform::SceneObject> movePoint);
    /// Makes `point` the carry point in use and stacks `item` on it, `height` higher.
    void CollectOn(const platform::Ref<platform::SceneObject>& point, platform::SceneObject& item,
                   float height);
};
