/*
 * Builds an auction bidder from primitive parts and gives it the animator and the walking
 * behaviour that take it to its spot. The legs and the paddle arm hang from empty groups placed at
 * the joints, and the clips move them by turning those groups, found by name through the rig's
 * parent. The names used in building and in posing therefore have to match. All bidders share one
 * controller, and the index chooses nothing but the outfit.
 */
#include "content/renovation/AuctionBidder.h"

#include <array>
#include <cmath>
#include <memory>
#include <numbers>

#include "_Behavioral/NPCCharacter.h"
#include "content/art/Parts.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

using art::Group;
using art::Part;
using platform::AnimationClip;
using platform::Color;
using platform::PrimitiveType;
using platform::SceneObject;
using platform::Transform;

namespace renovation {
namespace {

constexpr float kStride = 0.45f;  // seconds per step cycle
constexpr float kLegSwing = 30;   // degrees either way
constexpr float kPaddleUp = -150; // the arm turned up over the head, about the shoulder

struct Outfit {
    Color coat, trousers, hair;
};
constexpr std::array<Outfit, 4> kOutfits{{
    {{0.25f, 0.35f, 0.70f, 1}, {0.20f, 0.20f, 0.25f, 1}, {0.30f, 0.20f, 0.12f, 1}},
    {{0.75f, 0.30f, 0.45f, 1}, {0.30f, 0.25f, 0.40f, 1}, {0.85f, 0.65f, 0.30f, 1}},
    {{0.30f, 0.55f, 0.35f, 1}, {0.35f, 0.28f, 0.20f, 1}, {0.12f, 0.10f, 0.10f, 1}},
    {{0.55f, 0.50f, 0.45f, 1}, {0.18f, 0.22f, 0.35f, 1}, {0.70f, 0.70f, 0.72f, 1}},
}};
constexpr Color kSkin{0.96f, 0.78f, 0.62f, 1};
constexpr Color kPaddle{0.98f, 0.96f, 0.90f, 1};
constexpr Color kPaddleRim{0.85f, 0.20f, 0.18f, 1};
constexpr Color kHandle{0.45f, 0.30f, 0.18f, 1};

// The pose reaches the figure's parts through the model (the rig's parent).
void Pose(SceneObject& rig, float legs, float arm) {
    Transform* model = rig.transform().parent();
    if (!model) return;
    // A part that isn't found is skipped, so a misspelt name shows only as a limb that doesn't
    // move.
    if (Transform* leg = model->Find("LegLeft")) leg->SetLocalEulerAngles({legs, 0, 0});
    if (Transform* leg = model->Find("LegRight")) leg->SetLocalEulerAngles({-legs, 0, 0});
    if (Transform* shoulder = model->Find("PaddleArm")) shoulder->SetLocalEulerAngles({arm, 0, 0});
}

std::shared_ptr<const platform::AnimatorController> BidderController() {
    // The static runs this lambda once, for the first bidder; later ones get the same controller.
    static const auto controller = [] {
        AnimationClip walk{
            .name = "Walk", .duration = kStride, .isLooping = true, .pose = [](SceneObject& rig, float time) {
                const float phase = 2 * std::numbers::pi_v<float> * time / kStride;
                // A quarter into the stride, at 0.1125 s, the sine is 1: left leg at 30, right leg
                // at -30 and paddle arm at -15 degrees, half the legs' swing.
                Pose(rig, kLegSwing * std::sin(phase), -kLegSwing * 0.5f * std::sin(phase));
            }};
        // Straightens the legs as well as raising the arm, or they would stay at the angle where
        // the walk was cut off.
        AnimationClip idle{
            .name = "Idle", .duration = 0, .pose = [](SceneObject& rig, float) { Pose(rig, 0, kPaddleUp); }};
        // Stand has no pose, so until Walk or Idle is set the limbs keep the angles they were
        // built with.
        return std::make_shared<const platform::AnimatorController>(platform::AnimatorController{
            .name = "Bidder",
            .parameters = {{.name = "Walk"}, {.name = "Idle"}},
            .layers = {
                {.name = "Motion",
                 .states = {{.name = "Stand", .clip = AnimationClip{.name = "Stand", .duration = 0}},
                            {.name = "Walk", .clip = walk},
                            {.name = "Idle", .clip = idle}},
                 .defaultState = "Stand",
                 .transitions = {{.to = "Walk", .conditions = {{"Walk"}}, .canTransitionToSelf = false},
                                 {.to = "Idle", .conditions = {{"Idle"}}, .canTransitionToSelf = false}}}}});
    }();
    return controller;
}

} // namespace

SceneObject& BuildBidder(Transform& parent, int index, platform::Vector3 at, SceneObject& spot) {
    // Wraps round the four outfits: indices 0 to 5 wear 0, 1, 2, 3, 0, 1.
    const Outfit& look = kOutfits[static_cast<std::size_t>(index) % kOutfits.size()];
    SceneObject& bidder = Group(parent, "Bidder", at);
    Transform& model = Group(bidder.transform(), "Model", {0, 0, 0}).transform();
    // Legs hang from their hips, so a turn of the group swings them.
    for (auto [name, x] : {std::pair{"LegLeft", -0.13f}, std::pair{"LegRight", 0.13f}}) {
        Transform& hip = Group(model, name, {x, 0.75f, 0}).transform();
        // Centred 0.37 below the hip and 0.75 long, the leg ends just above the ground: 0.75 -
        // 0.37 - 0.375 = 0.005.
        Part(PrimitiveType::Cube, "Leg", look.trousers, hip, {0, -0.37f, 0}, {0.18f, 0.75f, 0.2f});
    }
    Part(PrimitiveType::Cylinder, "Body", look.coat, model, {0, 1.15f, 0}, {0.55f, 0.42f, 0.4f});
    Part(PrimitiveType::Sphere, "Head", kSkin, model, {0, 1.8f, 0}, {0.38f, 0.42f, 0.38f});
    Part(PrimitiveType::Sphere, "Hair", look.hair, model, {0, 1.93f, -0.04f}, {0.4f, 0.24f, 0.4f});
    Part(PrimitiveType::Cube, "ArmLeft", look.coat, model, {-0.34f, 1.2f, 0}, {0.13f, 0.55f, 0.15f});
    // The paddle arm turns about the right shoulder: down while walking, up over the head at rest.
    Transform& shoulder = Group(model, "PaddleArm", {0.34f, 1.45f, 0}).transform();
    Part(PrimitiveType::Cube, "Arm", look.coat, shoulder, {0, -0.27f, 0}, {0.13f, 0.55f, 0.15f});
    Part(PrimitiveType::Cylinder, "Handle", kHandle, shoulder, {0, -0.62f, 0.06f}, {0.05f, 0.18f, 0.05f});
    // The white face stands out of the red rim on both sides, so the paddle reads from anywhere.
    Part(PrimitiveType::Cylinder, "Paddle", kPaddleRim, shoulder, {0, -0.95f, 0.06f}, {0.42f, 0.02f, 0.42f},
         {90, 0, 0});
    Part(PrimitiveType::Cylinder, "Face", kPaddle, shoulder, {0, -0.95f, 0.06f}, {0.34f, 0.03f, 0.34f},
         {90, 0, 0});
    // Sits directly under the model, because Pose starts from the rig's parent.
    auto& rig = model.object().AddChild("Rig");
    auto& animator = rig.AddComponent<platform::Animator>(BidderController());

    auto& npc = bidder.AddComponent<NPCCharacter>();
    npc.movePoint = spot;
    npc.animator = animator;
    return bidder;
}

} // namespace renovation
