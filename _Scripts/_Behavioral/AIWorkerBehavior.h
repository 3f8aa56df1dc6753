#pragma once
// AIWorkerBehavior: a hired worker that mows on its own.
//
// It walks the scene's waypoint tour (AITransformPointRefferer) garden by garden in the
// physics step, by direct steps toward its target; its mower, a child with a painter and a
// trigger, cuts and is measured like the character's. Entering a grass area claims it; an
// area another worker claimed sends it on to the next garden unless the area may be shared,
// where it picks waypoints at random. Grass slows it by the area's `grassPower`. Once every
// garden is done or skipped it follows the character; a `gardenCounter` set back to 0 (a new
// level) starts the tour again.
//
// The hierarchy it relies on (content builds it): the animation controller with the triggers
// "Walk" and "Idle" on the first child of its first child; a body on its object and a trigger
// collider (the mower's) below it that meets the grass areas.
//
// Followers do not heap up on the character's follow point: each takes a place of its own,
// the follow point's children in the order the workers joined the character.
//
// A group that is missing or has no waypoints is skipped with one warning per worker, so a
// tour over broken content still ends with the worker following the character.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

namespace platform {
class Animator;
class SceneObject;
} // namespace platform

class AITransformPointRefferer;
class AreaDataHolder;
class CharacterController;

class AIWorkerBehavior : public platform::Component {
public:
    /// Walking speed in units per second; hiring and upgrades raise it, grass lowers it.
    float speed = 4;
    /// The speed outside grass, taken 0.2 s after the worker is enabled.
    float firstSpeed = 0;
    /// Fraction of the remaining turn done per physics step (0 to 1).
    float turnSpeed = 0.2f;
    /// The current target.
    platform::Ref<platform::SceneObject> movePoint;
    /// Waypoint index within the current group.
    int pointCounter = 0;
    /// Index of the current group in the registry's tour.
    int gardenCounter = 0;
    /// Following the character instead of touring.
    bool followPlayer = true;
    /// Heading for the way out of the current garden.
    bool getOutFromGrass = false;
    /// Inside a shared area: waypoints are drawn at random.
    bool canRondomCut = false;
    /// The grass area being worked.
    platform::Ref<AreaDataHolder> currentArea;
    /// Moving is allowed; false for the first 0.2 s after enabling.
    bool canMove = true;
    /// Distance to movePoint, updated every step.
    float distance = 0;
    /// Distance to the character's follow point, updated every step.
    float distanceToCharacter = 0;
    /// The idle animation is on.
    bool isAnimate = false;
    /// The last facing direction.
    platform::Vector3 direction{};
    /// The rotation aimed at.
    platform::Quaternion rotGoal{1, 0, 0, 0};
    /// On the first child of the first child.
    platform::Ref<platform::Animator> _aiAnim;
    platform::Ref<CharacterController> characterController;
    platform::Ref<AITransformPointRefferer> pointRefferer;

    void OnEnable() override;
    /// One step of the tour while canMove (CheckDistanceAndChoseWaypoint).
    void FixedUpdate() override;
    /// A grass area: claim it, share it or move on; grass slows the worker.
    void OnTriggerEnter(platform::Collider& other) override;
    /// Out of a grass area: back to firstSpeed.
    void OnTriggerExit(platform::Collider& other) override;

    /// Adds `amount` to the worker's speed for good, also when it is in grass at the time.
    void RaiseSpeed(float amount);

private:
    /// canMove and firstSpeed after 0.2 s.
    platform::Routine AllowMoving();
    void CheckDistanceAndChoseWaypoint();
    /// Waypoint 0 of group 0: the tour from the start.
    void Restart();
    /// Heads for waypoint 0 of the first usable group from `group` on; past the last one the
    /// worker follows the character.
    void EnterGroup(int group);
    void FollowCharacter();
    void RotateAI();
    void AIAnimatorController();
    [[nodiscard]] int GroupCount() const;
    /// Group `group` of the tour, or null.
    [[nodiscard]] platform::SceneObject* Group(int group) const;
    /// Child `index` of group `group`, or null.
    [[nodiscard]] platform::SceneObject* Waypoint(int group, int index) const;
    [[nodiscard]] int WaypointCount(int group) const;
    /// Where this worker follows the character: its own place among the follow point's
    /// children, or the follow point itself when it has none.
    [[nodiscard]] platform::SceneObject* FollowPoint() const;
    [[nodiscard]] bool ClaimedByMe(const AreaDataHolder& area) const;
    /// `cuttedGrassCount` has reached the area's release mark (its parent's child count − 4).
    [[nodiscard]] static bool IsDone(const AreaDataHolder& area);
    void SetTrigger(const char* trigger);

    /// The areas this worker claimed: coming back into one is not meeting another worker.
    std::vector<platform::Ref<AreaDataHolder>> claimed_;
    /// The area another worker held that last sent this one on to the next garden.
    platform::Ref<AreaDataHolder> sentOnBy_;
    std::vector<int> toldMissing_;
};
