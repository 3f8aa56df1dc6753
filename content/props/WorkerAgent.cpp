/*
 * Turns a scene object into a hired worker: the root gets the moving agent and a kinematic body, a
 * model holder gets an animated rig, and a push mower gets its own trigger and grass brush. The
 * caller hangs the figure's parts on the returned holder afterwards. That order works because the
 * clips look up the legs by name each time they pose the rig, and skip a leg that isn't there.
 */
#include "content/props/WorkerAgent.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "Garden/Scripts/PositionPainter.h"
#include "_Behavioral/AIWorkerBehavior.h"
#include "content/art/Parts.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Primitives.h"

using art::Group;
using art::Part;
using platform::AnimationClip;
using platform::Color;
using platform::PrimitiveType;
using platform::SceneObject;
using platform::Transform;

namespace {

// A little slower than the character's first speed outside grass; grass holds every worker
// between 6 and 15 whatever it is.
constexpr float kWorkerSpeed = 7;
constexpr float kWorkerTurn = 0.25f;
// Serves as both the clip's length and the divisor of its phase, so a loop is exactly one sine
// wave and the legs don't jump where it wraps.
constexpr float kStride = 0.5f; // seconds per step cycle

constexpr Color kDeck{0.95f, 0.55f, 0.12f, 1};
constexpr Color kDark{0.18f, 0.18f, 0.20f, 1};
constexpr Color kSteel{0.80f, 0.82f, 0.86f, 1};

// The legs swing opposite ways about their hips; 0 stands still.
void Legs(SceneObject& rig, float degrees) {
    // The clips are handed the rig, but the legs are its siblings under the model holder, hence
    // the step up to the parent.
    Transform* model = rig.transform().parent();
    if (!model) return;
    if (Transform* leg = model->Find("LegLeft")) leg->SetLocalEulerAngles({degrees, 0, 0});
    if (Transform* leg = model->Find("LegRight")) leg->SetLocalEulerAngles({-degrees, 0, 0});
}

// Built on the first call and shared from then on; the clips keep no state and work on whichever
// rig they are passed. Walk is the default state, and neither transition may re-enter its own
// state, so asking for Walk again does not restart the stride. Idle sets the legs back to 0, or
// they would stay at the angle where the walk stopped.
std::shared_ptr<const platform::AnimatorController> WorkerController() {
    static const auto controller = std::make_shared<const platform::AnimatorController>(
        platform::AnimatorController{.name = "Worker",
                                     .parameters = {{.name = "Walk"}, {.name = "Idle"}},
                                     .layers = {{.name = "Motion",
                                                 .states = {{.name = "Walk",
                                                             .clip =
                                                                 AnimationClip{.name = "Walk",
                                                                               .duration = kStride,
                                                                               .isLooping = true,
                                                                               .pose =
                                                                                   [](SceneObject& rig,
                                                                                      float time) {
                                                                                       // At 0.125 s of the 0.5 s stride the phase is a
                                                                                       // quarter turn, so the legs stand at 28 and -28
                                                                                       // degrees; at 0.25 s they pass each other at 0.
                                                                                       const float phase =
                                                                                           2 *
                                                                                           std::numbers::pi_v<
                                                                                               float> *
                                                                                           time / kStride;
                                                                                       Legs(rig,
                                                                                            28 * std::sin(
                                                                                                     phase));
                                                                                   }}},
                                                            {.name = "Idle",
                                                             .clip =
                                                                 AnimationClip{
                                                                     .name = "Idle",
                                                                     .duration = 0,
                                                                     .pose = [](SceneObject& rig,
                                                                                float) { Legs(rig, 0); }}}},
                                                 .defaultState = "Walk",
                                                 .transitions = {{.to = "Walk",
                                                                  .conditions = {{"Walk"}},
                                                                  .canTransitionToSelf = false},
                                                                 {.to = "Idle",
                                                                  .conditions = {{"Idle"}},
                                                                  .canTransitionToSelf = false}}}}});
    return controller;
}

// The mower hangs on the root, 0.9 ahead, so it follows the worker's moves and turns but stays out
// of the model's pose.
void Mower(Transform& root) {
    auto& mower = Group(root, "Mower", {0, 0, 0.9f});
    Transform& m = mower.transform();
    Part(PrimitiveType::Cube, "Deck", kDeck, m, {0, 0.2f, 0}, {0.75f, 0.22f, 0.6f});
    for (float x : {-0.4f, 0.4f}) {
        // The turn about z lays the cylinder's axis along x, and the centre height of 0.11 is half
        // the 0.22 diameter, so the wheel just touches the ground.
        for (float z : {-0.22f, 0.22f})
            Part(PrimitiveType::Cylinder, "Wheel", kDark, m, {x, 0.11f, z}, {0.22f, 0.07f, 0.22f},
                 {0, 0, 90});
        // One bar a side, drawn in to 0.28 from the middle (0.4 * 0.7), its top leaning back
        // towards the worker.
        Part(PrimitiveType::Cube, "HandleBar", kSteel, m, {x * 0.7f, 0.6f, -0.45f}, {0.05f, 0.65f, 0.05f},
             {-30, 0, 0});
    }
    // The trigger stays within the deck's footprint, so a turn at the end of a row keeps it
    // inside the grass area.
    mower.AddComponent<platform::BoxCollider>(
        {.center = {0, 0.5f, 0}, .size = {1.0f, 1.0f, 0.6f}, .isTrigger = true});
    // The same cut as the character's mower before any blade upgrade.
    mower.AddComponent<PositionPainter>()._removeBrush = {
        .size = 1.3f, .hardness = 0.8f, .blend = platform::BlendMode::Maximum};
}

} // namespace

Transform& WorkerAgent(SceneObject& root) {
    auto& agent = root.AddComponent<AIWorkerBehavior>();
    agent.speed = kWorkerSpeed;
    agent.turnSpeed = kWorkerTurn;
    // Moved by the agent, not by forces; the body is what lets its mower's trigger meet others.
    root.AddComponent<platform::Rigidbody>(
        {.mass = 1, .useGravity = false, .isKinematic = true, .freezeRotation = true});
    auto& model = root.AddChild("Model");
    // The rig has to be a direct child of the model, since Legs searches only under the rig's
    // parent.
    model.AddChild("Rig").AddComponent<platform::Animator>(WorkerController());
    // Comes after the model is added, which keeps the two children in their documented order.
    Mower(root.transform());
    return model.transform();
}
