/*
 * Builds the character's body from primitives and animates it with clips that are plain functions
 * of time. A pose gets the animator's object, looks the moving parts up by name from there and
 * sets their local transforms outright, so the clips hold no state and one controller can serve
 * all variants. The object names given during building are therefore the contract between the
 * builder and the poses: renaming a part or moving it in the hierarchy silently stops its motion.
 */
#include "content/characters/CharacterModel.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "_Behavioral/BreakObject.h"
#include "content/art/Parts.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Primitives.h"

using art::Part;
using platform::AnimationClip;
using platform::AnimatorCondition;
using platform::AnimatorController;
using platform::AnimatorLayer;
using platform::AnimatorParameter;
using platform::AnimatorParameterType;
using platform::AnimatorTransition;
using platform::Color;
using platform::Primitives;
using platform::PrimitiveType;
using platform::SceneObject;
using platform::Transform;
using platform::Vector3;

namespace characters {
namespace {

constexpr Color kSkin{0.98f, 0.80f, 0.66f, 1};
constexpr Color kBoots{0.30f, 0.22f, 0.16f, 1};
constexpr float kTau = 2 * std::numbers::pi_v<float>;

// A limb turns about its joint: the group sits at the joint and the mesh hangs below it.
Transform& Limb(const char* name, Transform& parent, Vector3 joint, Vector3 size, Color color, Color end,
                float endSize) {
    // The mesh centre goes half a length below the joint and the end ball a full length: for an
    // arm 0.56 long, at -0.28 and -0.56. Rotating the group then swings both about the joint.
    auto& group = parent.object().AddChild(name);
    group.transform().SetLocalPosition(joint);
    Part(PrimitiveType::Cube, "Mesh", color, group.transform(), {0, -size.y * 0.5f, 0}, size);
    Part(PrimitiveType::Sphere, "End", end, group.transform(), {0, -size.y, 0}, Vector3(endSize));
    return group.transform();
}

// --- poses: every clip of a layer sets the same parts, so switching clips leaves nothing behind
struct Parts {
    // A part that was not found stays null, and Swing and Bob skip it, so a model without a hammer
    // or a limb still animates.
    Transform* body = nullptr;
    Transform* armLeft = nullptr;
    Transform* armRight = nullptr;
    Transform* legLeft = nullptr;
    Transform* legRight = nullptr;
    Transform* hammer = nullptr;
};

// Starts from the animator's parent, so the animator must sit on a direct child of the variant.
// The search runs again for every pose evaluated and no pointer outlives it.
Parts Find(SceneObject& animated) {
    Parts parts;
    Transform* variant = animated.transform().parent();
    if (!variant) return parts;
    parts.body = variant->Find("Body");
    parts.armLeft = variant->Find("Body/ArmLeft");
    parts.armRight = variant->Find("Body/ArmRight");
    parts.legLeft = variant->Find("Legs/LegLeft");
    parts.legRight = variant->Find("Legs/LegRight");
    // The hammer hangs in the gear beside the variants; it swings with the right arm.
    if (Transform* holder = variant->parent()) parts.hammer = holder->Find("Gear/SledgeHammer");
    return parts;
}

// Replaces the rotation instead of adding to it, so a pose depends on its time alone. A negative
// angle swings a hanging limb forward, toward +z, and a positive one swings it back.
void Swing(Transform* limb, float degrees) {
    if (limb) limb->SetLocalRotation(platform::Math::Euler(degrees, 0, 0));
}

// Overwrites the whole local position, which works because the body's rest position is the
// variant's origin.
void Bob(Transform* body, float height) {
    if (body) body->SetLocalPosition({0, height, 0});
}

void Legs(const Parts& parts, float degrees) {
    Swing(parts.legLeft, degrees);
    Swing(parts.legRight, -degrees);
}

void Arms(const Parts& parts, float left, float right) {
    Swing(parts.armLeft, left);
    Swing(parts.armRight, right);
}

// Every clip of the motion layer sets the hammer, so it never stays raised after a swing.
void Hammer(const Parts& parts, float degrees) { Swing(parts.hammer, degrees); }

constexpr float kStride = 0.6f; // seconds per two steps: brisk, as a mower pusher walks

AnimationClip Walk() {
    return {.name = "Walk", .duration = kStride, .isLooping = true, .pose = [](SceneObject& root, float t) {
                const Parts parts = Find(root);
                // At t = 0.15 the sine is 1: the left leg is at 35 degrees, the right at -35, the
                // left arm at -30 against its leg, and the body is 0.06 up. The absolute value in
                // the bob gives two rises per cycle, one for each step.
                const float s = std::sin(kTau * t / kStride);
                Legs(parts, 35 * s);
                Arms(parts, -30 * s, 30 * s);
                Hammer(parts, 0);
                Bob(parts.body, 0.06f * std::abs(s));
            }};
}

AnimationClip TwoHand() {
    return {
        .name = "TwoHand", .duration = kStride, .isLooping = true, .pose = [](SceneObject& root, float t) {
            const Parts parts = Find(root);
            const float s = std::sin(kTau * t / kStride);
            Legs(parts, 30 * s);
            // Both arms stay stretched forward while the legs keep stepping.
            Arms(parts, -75, -75);
            Hammer(parts, 0);
            Bob(parts.body, 0.04f * std::abs(s));
        }};
}

AnimationClip Idle() {
    return {.name = "Idle", .duration = 2.4f, .isLooping = true, .pose = [](SceneObject& root, float t) {
                const Parts parts = Find(root);
                // The divisor must equal the clip's duration, or the breath would jump where the
                // loop wraps.
                const float breath = std::sin(kTau * t / 2.4f);
                Legs(parts, 0);
                Arms(parts, 3 * breath, -3 * breath);
                Hammer(parts, 0);
                Bob(parts.body, 0.02f * breath);
            }};
}

// Length of one swing in seconds; kBlow has to stay below it for the blow to fall within the clip.
constexpr float kSwing = 0.5f;
// The hammer lands a little before the arm is all the way down: that is the blow.
constexpr float kBlow = 0.42f;

AnimationClip Hit() {
    return {.name = "Hit",
            .duration = kSwing,
            .isLooping = true,
            .pose =
                [](SceneObject& root, float t) {
                    const Parts parts = Find(root);
                    // Half a sine wave: 0 at both ends, so the loop closes without a jump, and 1
                    // at t = 0.25, where the arm is at -160 and the hammer at -60. At the blow, t
                    // = 0.42, it is back to about 0.48, which puts the arm near -77 and the hammer
                    // near 18.
                    const float swing =
                        std::sin(std::numbers::pi_v<float> * t / kSwing); // up, then down on the blow
                    Legs(parts, 0);
                    Arms(parts, -40, -160 * swing);
                    Hammer(parts, 90 - 150 * swing); // over the shoulder, then down onto the junk
                    Bob(parts.body, 0);
                },
            .events = {{.time = kBlow, .function = "Break"}}};
}

// Sets only the arms, so the legs, body and hammer keep what the motion layer gave them. The angle
// is captured by value because the clip outlives this call, and the pose ignores the time.
AnimationClip ArmsHeld(const char* name, float degrees) {
    return {.name = name, .duration = 0, .pose = [degrees](SceneObject& root, float) {
                const Parts parts = Find(root);
                Arms(parts, degrees, degrees);
            }};
}

// The rest layer only tells whether the character stands still; its clips move nothing.
AnimationClip Marker(const char* name) { return {.name = name, .duration = 1, .isLooping = true}; }

// Leaves the source state unnamed, unlike the transitions back to "Free", which spell theirs out.
// With self-transitions off, a repeated trigger does not restart the clip that is already playing.
AnimatorTransition To(std::string state, std::vector<AnimatorCondition> when, float blend = 0.15f) {
    return {.to = std::move(state),
            .conditions = std::move(when),
            .blendDuration = blend,
            .canTransitionToSelf = false};
}

} // namespace

// Built on the first call and shared by reference afterwards. The character template builds one
// variant per entry and adds "Gear" after them, so a new look also shifts the child index of
// "Gear".
const std::vector<CharacterLook>& CharacterLooks() {
    static const std::vector<CharacterLook> looks{
        {.shirt = {0.95f, 0.55f, 0.20f, 1},
         .overalls = {0.20f, 0.38f, 0.78f, 1},
         .cap = {0.90f, 0.20f, 0.18f, 1}},
        {.shirt = {0.96f, 0.86f, 0.30f, 1},
         .overalls = {0.18f, 0.55f, 0.45f, 1},
         .cap = {0.15f, 0.25f, 0.60f, 1}},
        {.shirt = {0.55f, 0.80f, 0.95f, 1},
         .overalls = {0.45f, 0.25f, 0.60f, 1},
         .cap = {0.98f, 0.75f, 0.10f, 1}},
        {.shirt = {0.95f, 0.95f, 0.95f, 1},
         .overalls = {0.15f, 0.15f, 0.18f, 1},
         .cap = {0.85f, 0.10f, 0.45f, 1}},
    };
    return looks;
}

std::shared_ptr<const AnimatorController> CharacterAnimatorController() {
    // Made once and shared as const. The "Motion" and "Rest" layers listen to the same triggers,
    // so a new walking trigger needs a transition in both; "Rest" switches with no blend, and
    // "Hit" leaves it as it was.
    static const auto controller = std::make_shared<const AnimatorController>(AnimatorController{
        .name = "Character",
        .parameters = {{.name = "Walk"},
                       {.name = "TwoHand"},
                       {.name = "Idle"},
                       {.name = "Hit"},
                       {.name = "isHolding", .type = AnimatorParameterType::Bool},
                       {.name = "isCleaning", .type = AnimatorParameterType::Bool}},
        .layers = {
            AnimatorLayer{.name = "Motion",
                          .states = {{.name = "Idle", .clip = Idle()},
                                     {.name = "Walk", .clip = Walk()},
                                     {.name = "TwoHand", .clip = TwoHand()},
                                     {.name = "Hit", .clip = Hit()}},
                          .defaultState = "Idle",
                          .transitions = {To("Walk", {{"Walk"}}), To("TwoHand", {{"TwoHand"}}),
                                          To("Idle", {{"Idle"}}, 0.2f), To("Hit", {{"Hit"}}, 0.05f)}},
            AnimatorLayer{
                .name = "Arms",
                .states = {{.name = "Free"},
                           {.name = "Holding", .clip = ArmsHeld("Holding", -75)},
                           {.name = "Cleaning", .clip = ArmsHeld("Cleaning", -40)}},
                .defaultState = "Free",
                .transitions = {To("Holding", {{"isHolding", true}}),
                                To("Cleaning", {{"isCleaning", true}}),
                                {.from = "Holding", .to = "Free", .conditions = {{"isHolding", false}}},
                                {.from = "Cleaning", .to = "Free", .conditions = {{"isCleaning", false}}}}},
            AnimatorLayer{.name = "Rest",
                          .states = {{.name = "NeutralIdle", .clip = Marker("NeutralIdle")},
                                     {.name = "Moving", .clip = Marker("Moving")}},
                          .defaultState = "NeutralIdle",
                          .transitions = {To("Moving", {{"Walk"}}, 0), To("Moving", {{"TwoHand"}}, 0),
                                          To("NeutralIdle", {{"Idle"}}, 0)}},
        }});
    return controller;
}

SceneObject& BuildCharacterVariant(Transform& holder, int level) {
    const auto& looks = CharacterLooks();
    // The look wraps round: with four looks, level 4 wears look 0 again, though its object is
    // still named "Model4".
    const CharacterLook& look = looks[static_cast<std::size_t>(level) % looks.size()];
    auto& variant = holder.object().AddChild("Model" + std::to_string(level));

    // The order in which children are added below is part of the contract, since the header
    // documents them by index. "StackPoint" comes before the torso to be child 0 of the body.
    auto& body = variant.AddChild("Body");
    auto& stack = body.AddChild("StackPoint");
    stack.transform().SetLocalPosition({0, 1.1f, -0.42f});
    Part(PrimitiveType::Cube, "Torso", look.shirt, body.transform(), {0, 1.22f, 0}, {0.62f, 0.66f, 0.40f});
    // The bib stands proud of the torso on every side: a face shared with the torso's back
    // flickers in stripes from the camera behind the character.
    Part(PrimitiveType::Cube, "Bib", look.overalls, body.transform(), {0, 1.02f, 0}, {0.64f, 0.3f, 0.42f});
    Part(PrimitiveType::Sphere, "Head", kSkin, body.transform(), {0, 1.82f, 0}, Vector3(0.5f));
    // The arms hang under the body, so they rise and fall with its bob; Find expects them at
    // "Body/ArmLeft" and "Body/ArmRight".
    Limb("ArmLeft", body.transform(), {-0.42f, 1.5f, 0}, {0.17f, 0.56f, 0.17f}, look.shirt, kSkin, 0.17f);
    Limb("ArmRight", body.transform(), {0.42f, 1.5f, 0}, {0.17f, 0.56f, 0.17f}, look.shirt, kSkin, 0.17f);

    // The legs are beside the body, not under it, so the bob does not lift the feet. Each boot's
    // centre lies at 0.86 - 0.74 = 0.12, half its size of 0.24, which rests it on the ground.
    auto& legs = variant.AddChild("Legs");
    Limb("LegLeft", legs.transform(), {-0.16f, 0.86f, 0}, {0.22f, 0.74f, 0.24f}, look.overalls, kBoots,
         0.24f);
    Limb("LegRight", legs.transform(), {0.16f, 0.86f, 0}, {0.22f, 0.74f, 0.24f}, look.overalls, kBoots,
         0.24f);

    auto& follow = variant.AddChild("FollowPoint");
    // The places below are relative to this point: the two at the sides end up 2.4 behind the
    // character and the middle one 3.9.
    follow.transform().SetLocalPosition({0, 0, -2.2f});
    // One place for each worker that follows, side by side behind the character and clear of
    // the butterflies hovering over the follow point, so they never stand in one heap.
    for (const Vector3 place : {Vector3{-1.8f, 0, -0.2f}, Vector3{1.8f, 0, -0.2f}, Vector3{0, 0, -1.7f}})
        follow.AddChild("Place").transform().SetLocalPosition(place);

    auto& cap = variant.AddChild("Cap");
    Part(PrimitiveType::Cylinder, "Crown", look.cap, cap.transform(), {0, 2.04f, 0}, {0.52f, 0.14f, 0.52f});
    Part(PrimitiveType::Cube, "Brim", look.cap, cap.transform(), {0, 1.99f, 0.22f}, {0.46f, 0.04f, 0.3f});

    // Added to every variant, even where it stays empty, so that the children match from one
    // variant to the next.
    auto& rig = variant.AddChild("Rig");
    // Both candidates are direct children of the variant, as Find requires.
    auto& animated = level == 0 ? rig : body;
    animated.AddComponent<platform::Animator>(CharacterAnimatorController());
    // The swing's "Break" event reaches the junk through the relay beside the animator.
    animated.AddComponent<BreakObject>();
    return variant;
}

} // namespace characters
