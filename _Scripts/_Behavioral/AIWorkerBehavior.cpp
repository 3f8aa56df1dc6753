/*
 * Moves a worker through the waypoint groups and switches it to following the character once they
 * run out. Each physics step moves toward movePoint, measures the distances, chooses the next
 * target and then turns and animates. The trigger callbacks change the same state from outside
 * that step: gardenCounter, pointCounter, currentArea and speed. EnterGroup and FollowCharacter
 * are where the worker changes over between touring and following, so followPlayer, gardenCounter
 * and movePoint must stay in agreement there.
 */
#include "_Behavioral/AIWorkerBehavior.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <string>

#include "Garden/Scripts/AreaDataHolder.h"
#include "_Behavioral/AITransformPointRefferer.h"
#include "_Behavioral/CharacterController.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"

using platform::SceneObject;
using platform::Vector3;

namespace {

constexpr float kStartDelay = 0.2f;
// Compared with the distance that is left after the step's move.
constexpr float kReached = 0.25f;
// Grass slows a worker by its power plus this, within the range below: a slow worker still
// gets through tough grass, a fast one is held back in it.
constexpr float kGrassDrag = 3;
constexpr float kGrassMinSpeed = 6, kGrassMaxSpeed = 15;
// A grass area is released once this many fewer of its parent's children than it has are cut.
constexpr int kReleaseMargin = 4;
// Between the two distances neither trigger is set, so the running animation stays.
constexpr float kIdleNear = 0.1f, kWalkFar = 0.2f;
// Used when there is no target, so that the arrival tests fail.
constexpr float kFarAway = 1e9f;

} // namespace

void AIWorkerBehavior::OnEnable() {
    pointRefferer = platform::FindObjectOfType<AITransformPointRefferer>();
    characterController = platform::FindObjectOfType<CharacterController>();
    gardenCounter = 0;
    canMove = false;
    StartRoutine(AllowMoving());
    if (CharacterController* c = characterController.get()) {
        // Enabling the worker again must not list it twice: FollowPoint counts the entries ahead
        // of each worker, and a duplicate would shift the places of those behind it.
        const bool known = std::any_of(c->aiWorkers.begin(), c->aiWorkers.end(),
                                       [this](const auto& w) { return w.get() == this; });
        if (!known) c->aiWorkers.emplace_back(this);
    }
    movePoint = Waypoint(0, 0);
    if (!movePoint) movePoint = FollowPoint();
    const platform::Transform& t = transform();
    if (t.childCount() > 0 && t.GetChild(0).childCount() > 0)
        _aiAnim = t.GetChild(0).GetChild(0).object().GetComponent<platform::Animator>();
    SetTrigger("Walk");
    currentArea = platform::FindObjectOfType<AreaDataHolder>();
    pointCounter = 0;
}

platform::Routine AIWorkerBehavior::AllowMoving() {
    co_await platform::Wait(kStartDelay);
    canMove = true;
    firstSpeed = speed;
}

// Both values move together once the worker is walking: in grass at speed 7 with firstSpeed 12, a
// raise of 1 gives 8 at once and 13 on leaving the grass.
void AIWorkerBehavior::RaiseSpeed(float amount) {
    speed += amount;
    // Before the worker has taken its speed outside grass, that speed is the one just raised.
    if (canMove) firstSpeed += amount;
}

void AIWorkerBehavior::FixedUpdate() {
    if (canMove) CheckDistanceAndChoseWaypoint();
}

void AIWorkerBehavior::CheckDistanceAndChoseWaypoint() {
    const int n = GroupCount();
    // A target that went away (its garden was removed) is not waited for.
    if (!movePoint) {
        // When the worker is following while groups remain, neither branch runs; the Restart
        // further down chooses the target in the same step.
        if (gardenCounter >= n)
            FollowCharacter();
        else if (!followPlayer)
            EnterGroup(gardenCounter);
    }

    platform::Transform& t = transform();
    const SceneObject* target = movePoint.get();
    if (target) {
        t.SetPosition(platform::Math::MoveTowards(t.position(), target->transform().position(),
                                                  speed * platform::Time::fixedDeltaTime));
    }
    // Measured after the move, so an arrival is acted on in the same step.
    distance = target ? glm::distance(t.position(), target->transform().position()) : kFarAway;
    const SceneObject* follow = FollowPoint();
    distanceToCharacter = follow ? glm::distance(t.position(), follow->transform().position()) : kFarAway;

    // Arrival at the way out ends the garden. With three groups, leaving group 0 enters group 1,
    // while leaving group 2 makes the counter 3 and the worker follows the character.
    if (distance < kReached && getOutFromGrass) {
        pointCounter = 0;
        ++gardenCounter;
        if (gardenCounter >= n) FollowCharacter();
        if (followPlayer) {
            if (gardenCounter < n) Restart();
        } else {
            EnterGroup(gardenCounter);
        }
        getOutFromGrass = false;
        // The measured distance belongs to the old target. A value above kReached keeps the block
        // below from counting the new group's first waypoint as reached already.
        distance = 1;
    }

    // This also begins the first tour: followPlayer is true by default and OnEnable has set
    // gardenCounter to 0.
    if (followPlayer && gardenCounter < n) Restart();

    if (distance < kReached && !followPlayer && gardenCounter < n && !getOutFromGrass) {
        const AreaDataHolder* area = currentArea.get();
        if (canRondomCut && area) {
            const platform::Transform* garden = area->transform().parent();
            const int bound = garden && garden->childCount() > 0 ? garden->GetChild(0).childCount() : 0;
            // The bound comes from the area's own hierarchy, not from the waypoint group. A draw
            // at or past the group's count takes the branch that leaves the garden.
            pointCounter = platform::Random::Range(0, bound);
        } else {
            ++pointCounter;
        }
        // A group of five waypoints is walked up to index 4; a counter of 5 means the garden has
        // been toured.
        if (pointCounter < WaypointCount(gardenCounter)) {
            movePoint = Waypoint(gardenCounter, pointCounter);
        } else {
            // Clearing the area also skips the check below, which would send the worker back to
            // waypoint 0 instead of straight on.
            currentArea = nullptr;
            pointCounter = 0;
            // It stands on its last waypoint: the next step takes it on to the next garden.
            getOutFromGrass = true;
        }
        // A garden can be finished before its last waypoint is reached. The worker then walks to
        // waypoint 0, and arriving there moves it on to the next garden.
        if (const AreaDataHolder* still = currentArea.get(); still && IsDone(*still)) {
            getOutFromGrass = true;
            movePoint = Waypoint(gardenCounter, 0);
            currentArea = nullptr;
        }
    }

    RotateAI();
    AIAnimatorController();
}

// Forgetting sentOnBy_ lets the same area send the worker on again in the new round. followPlayer
// must be cleared before EnterGroup, which sets it again when no group is usable.
void AIWorkerBehavior::Restart() {
    sentOnBy_ = nullptr;
    pointCounter = 0;
    gardenCounter = 0;
    followPlayer = false;
    EnterGroup(0);
}

// gardenCounter ends on the group really entered: if group 1 of three is empty, EnterGroup(1)
// leaves it at 2.
void AIWorkerBehavior::EnterGroup(int group) {
    const int n = GroupCount();
    for (; group < n; ++group) {
        if (SceneObject* entry = Waypoint(group, 0)) {
            gardenCounter = group;
            pointCounter = 0;
            movePoint = entry;
            return;
        }
        if (std::find(toldMissing_.begin(), toldMissing_.end(), group) == toldMissing_.end()) {
            toldMissing_.push_back(group);
            platform::Log::Warning(Describe() + ": waypoint group " + std::to_string(group) +
                                   " is missing or has no waypoints; the worker skips that garden");
        }
    }
    // The counter has to reach the group count here; with a smaller one the next step would see a
    // follower with gardens left and restart the tour.
    gardenCounter = std::max(n, 0);
    FollowCharacter();
}

void AIWorkerBehavior::FollowCharacter() {
    followPlayer = true;
    movePoint = FollowPoint();
}

void AIWorkerBehavior::RotateAI() {
    platform::Transform& t = transform();
    const SceneObject* target = movePoint.get();
    const Vector3 toTarget = target ? target->transform().position() - t.position() : Vector3{};
    const float length = glm::length(toTarget);
    // On top of the target there is no direction, and dividing by a length of zero would give NaN.
    direction = length > 0.00001f ? toTarget / length : Vector3{};
    rotGoal = platform::Math::LookRotation(direction);
    // The turn eases out: with turnSpeed 0.2 and a fixed goal 90 degrees away, the first step
    // turns 18 degrees and the second 14.4.
    t.SetRotation(platform::Math::Slerp(t.rotation(), rotGoal, turnSpeed));
}

// isAnimate remembers which trigger was set last, so each is set once per change and not at every
// step.
void AIWorkerBehavior::AIAnimatorController() {
    const CharacterController* c = characterController.get();
    if (!c) return;
    if (distanceToCharacter < kIdleNear && !c->openUpgrade && !isAnimate) {
        SetTrigger("Idle");
        isAnimate = true;
    } else if (distanceToCharacter > kWalkFar && c->openUpgrade && isAnimate) {
        SetTrigger("Walk");
        isAnimate = false;
    }
}

void AIWorkerBehavior::OnTriggerEnter(platform::Collider& other) {
    if (!other.object().CompareTag("Grass")) return;
    AreaDataHolder* area = other.object().GetComponent<AreaDataHolder>();
    if (!area) return;
    const int n = GroupCount();
    // An area this worker claimed itself is not taken: it may walk out and back in (crossing
    // it on the way to its entry point, or at the end of a row) and still mow it.
    if (!area->hasWorker || ClaimedByMe(*area)) {
        currentArea = area;
        area->hasWorker = true;
        if (!ClaimedByMe(*area)) claimed_.emplace_back(area);
        // A successful claim ends the earlier refusal, so the area that sent the worker on may do
        // so again later.
        sentOnBy_ = nullptr;
    } else if (area->canWorkMoreThanOnce) {
        // A shared area is not added to claimed_; it stays with the worker that claimed it.
        canRondomCut = true;
        currentArea = area;
    } else {
        currentArea = area;
        // Turning away at the edge, the mower swings out of the area and back in: the area
        // has sent this worker on once, and meeting it again must not skip the next garden too.
        if (sentOnBy_.get() != area) {
            sentOnBy_ = area;
            if (gardenCounter < n) ++gardenCounter;
            pointCounter = 0;
            if (gardenCounter < n)
                EnterGroup(gardenCounter);
            else
                FollowCharacter();
        }
    }
    // Speed 12 in grass of power 2 becomes 12 − (2 + 3) = 7; speed 8 would become 3 and is held at
    // 6.
    speed = std::clamp(speed - (area->grassPower + kGrassDrag), kGrassMinSpeed, kGrassMaxSpeed);
}

void AIWorkerBehavior::OnTriggerExit(platform::Collider& other) {
    if (!other.object().CompareTag("Grass")) return;
    if (AreaDataHolder* area = other.object().GetComponent<AreaDataHolder>(); area && IsDone(*area)) {
        area->hasWorker = false;
        // Entries whose area no longer exists are dropped along with the released one.
        std::erase_if(claimed_, [area](const auto& a) { return !a || a.get() == area; });
    }
    canRondomCut = false;
    speed = firstSpeed;
}

int AIWorkerBehavior::GroupCount() const {
    const AITransformPointRefferer* registry = pointRefferer.get();
    return registry ? static_cast<int>(registry->transformPoints.size()) : 0;
}

SceneObject* AIWorkerBehavior::Group(int group) const {
    const AITransformPointRefferer* registry = pointRefferer.get();
    if (!registry || group < 0 || group >= static_cast<int>(registry->transformPoints.size())) return nullptr;
    return registry->transformPoints[static_cast<std::size_t>(group)].get();
}

SceneObject* AIWorkerBehavior::Waypoint(int group, int index) const {
    const SceneObject* points = Group(group);
    if (!points || index < 0 || index >= points->transform().childCount()) return nullptr;
    return &points->transform().GetChild(index).object();
}

int AIWorkerBehavior::WaypointCount(int group) const {
    const SceneObject* points = Group(group);
    return points ? points->transform().childCount() : 0;
}

SceneObject* AIWorkerBehavior::FollowPoint() const {
    const CharacterController* c = characterController.get();
    SceneObject* follow = c ? c->followPoint.get() : nullptr;
    if (!follow || follow->transform().childCount() == 0) return follow;
    // Followers share out the follow point's places in the order they joined the character;
    // more followers than places take them round again.
    int index = 0;
    for (const auto& worker : c->aiWorkers) {
        if (worker.get() == this) break;
        // Entries of workers that are gone do not count, so the places behind them close up.
        if (worker) ++index;
    }
    // With three places, the fourth worker has index 3, and 3 % 3 = 0 puts it on the first place
    // again.
    return &follow->transform().GetChild(index % follow->transform().childCount()).object();
}

bool AIWorkerBehavior::ClaimedByMe(const AreaDataHolder& area) const {
    return std::any_of(claimed_.begin(), claimed_.end(), [&area](const auto& a) { return a.get() == &area; });
}

// A parent with 100 children is done at 96 cut. With four children or fewer the mark is already
// met at zero cut, and an area without a parent is never done.
bool AIWorkerBehavior::IsDone(const AreaDataHolder& area) {
    const platform::Transform* parent = area.transform().parent();
    return parent && area.cuttedGrassCount >= parent->childCount() - kReleaseMargin;
}

void AIWorkerBehavior::SetTrigger(const char* trigger) {
    if (platform::Animator* anim = _aiAnim.get()) anim->SetTrigger(trigger);
}
