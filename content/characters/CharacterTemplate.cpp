#include "content/characters/CharacterTemplate.h"

#include "Garden/Scripts/PositionPainter.h"
#include "_Behavioral/CharacterController.h"
#include "_Behavioral/MoverTurn.h"
#include "_Behavioral/VacuumCleaner.h"
#include "content/art/Parts.h"
#include "content/characters/CharacterModel.h"
#include "content/props/CleaningBrush.h"
#include "content/props/CutWidthFollowsBlade.h"
#include "content/renovation/CleaningSet.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ArmIK.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"

using art::Group;
using art::Part;
using platform::Color;
using platform::Primitives;
using platform::PrimitiveType;
using platform::SceneObject;
using platform::Transform;
using platform::Vector3;

namespace {

constexpr Color kMowerRed{0.86f, 0.18f, 0.14f, 1};
constexpr Color kDark{0.18f, 0.18f, 0.20f, 1};
constexpr Color kSteel{0.80f, 0.82f, 0.86f, 1};
constexpr Color kWood{0.62f, 0.44f, 0.26f, 1};
constexpr Color kMopHead{0.45f, 0.75f, 0.95f, 1};
constexpr Color kVacuum{0.95f, 0.78f, 0.15f, 1};
constexpr Color kLeaf{0.25f, 0.62f, 0.22f, 1};
constexpr Color kPot{0.78f, 0.42f, 0.25f, 1};

// How wide the mop wipes and the plant plants: at the cleaning quest's walking speed a check of
// the progress every 0.1 s sees under one percent of a level's surfaces change.
constexpr float kCleaningBrushSize = 0.45f;

// The push mower in front of the character; its fan on top is the blade the upgrades grow
// and spin, so the player sees the blade power.
SceneObject& LawnMower(Transform& gear, CharacterController& character) {
    auto& mower = Group(gear, "LawnMower", {0, 0, 1.05f});
    mower.SetTag("Mower");
    Transform& m = mower.transform();
    Part(PrimitiveType::Cube, "Deck", kMowerRed, m, {0, 0.24f, 0}, {0.9f, 0.28f, 0.8f});
    Part(PrimitiveType::Cube, "Motor", kDark, m, {0, 0.46f, -0.12f}, {0.36f, 0.2f, 0.3f});
    for (float x : {-0.47f, 0.47f}) {
        for (float z : {-0.3f, 0.3f})
            Part(PrimitiveType::Cylinder, "Wheel", kDark, m, {x, 0.13f, z}, {0.26f, 0.08f, 0.26f},
                 {0, 0, 90});
    }
    for (float x : {-0.33f, 0.33f})
        Part(PrimitiveType::Cube, "HandleBar", kSteel, m, {x, 0.72f, -0.52f}, {0.05f, 0.72f, 0.05f},
             {-26, 0, 0});
    Part(PrimitiveType::Cube, "Grip", kDark, m, {0, 1.04f, -0.68f}, {0.72f, 0.06f, 0.06f});

    auto& blade = Group(m, "SawBlade", {0, 0.39f, 0.18f});
    auto& spinner = Group(blade.transform(), "Spinner", {0, 0, 0});
    spinner.AddComponent<MoverTurn>().zDirection = true;
    Part(PrimitiveType::Cube, "Bar", kSteel, spinner.transform(), {0, 0, 0}, {0.62f, 0.03f, 0.09f});
    Part(PrimitiveType::Cube, "Bar", kSteel, spinner.transform(), {0, 0, 0}, {0.09f, 0.03f, 0.62f});
    Part(PrimitiveType::Cylinder, "Hub", kDark, spinner.transform(), {0, 0.02f, 0}, {0.14f, 0.04f, 0.14f});

    // A trigger: the mower passes through the grass and tells the patches it is there.
    auto& collider = mower.AddComponent<platform::BoxCollider>(
        {.center = {0, 0.5f, 0}, .size = {1.1f, 1.0f, 0.9f}, .isTrigger = true});
    // Terrain grass is thinned under this point: above the ground, so the downward ray starts
    // clear of the surface it has to hit.
    Group(m, "TerrainProbe", {0, 0.6f, 0});
    // The cut is a little wider than the deck, with a soft edge, so that overlapping passes
    // leave no stripes of standing grass between them.
    auto& painter = mower.AddComponent<PositionPainter>();
    painter._removeBrush = {.size = 1.3f, .hardness = 0.8f, .blend = platform::BlendMode::Maximum};
    auto& width = mower.AddComponent<CutWidthFollowsBlade>();
    width.blade = &blade.transform();
    width.painter = &painter;
    character.lawnMover = &mower;
    character.sawBlade = &blade;
    character.mowerCollider = &collider;
    return mower;
}

void Tools(Transform& gear, CharacterController& character) {
    auto& hammer = Group(gear, "SledgeHammer", {0.46f, 1.0f, 0.45f});
    Part(PrimitiveType::Cylinder, "Handle", kWood, hammer.transform(), {0, 0.3f, 0}, {0.07f, 0.45f, 0.07f});
    Part(PrimitiveType::Cube, "Head", kDark, hammer.transform(), {0, 0.75f, 0}, {0.4f, 0.18f, 0.18f});
    hammer.SetActive(false);
    character.sledgeHammer = &hammer;

    auto& mop = Group(gear, "Mop", {0.1f, 0, 0.7f});
    Part(PrimitiveType::Cylinder, "Handle", kWood, mop.transform(), {0, 0.6f, 0}, {0.06f, 0.62f, 0.06f},
         {-20, 0, 0});
    auto& head =
        Part(PrimitiveType::Cube, "Head", kMopHead, mop.transform(), {0, 0.06f, 0.22f}, {0.5f, 0.1f, 0.2f});
    // Wipes a track a little narrower than the head, with a hard edge: a texel is clean or not.
    head.AddComponent<CleaningBrush>().brush = {.size = kCleaningBrushSize,
                                                .color = renovation::MopBrushColor(),
                                                .blend = platform::BlendMode::Replace};
    mop.SetActive(false);
    character.mop = &mop;

    auto& vacuum = Group(gear, "VacuumCleaner", {0.3f, 0, 0.55f});
    // The nozzle is the first child: the dust flies to it.
    Part(PrimitiveType::Cube, "Nozzle", kDark, vacuum.transform(), {0, 0.05f, 0.45f}, {0.4f, 0.06f, 0.12f});
    Part(PrimitiveType::Cube, "Body", kVacuum, vacuum.transform(), {0, 0.25f, -0.1f}, {0.35f, 0.4f, 0.45f});
    Part(PrimitiveType::Cylinder, "Hose", kDark, vacuum.transform(), {0, 0.55f, 0.2f}, {0.06f, 0.4f, 0.06f},
         {-35, 0, 0});
    // The suction reaches a little round the nozzle; dust behind the character stays put.
    vacuum.AddComponent<platform::BoxCollider>(
        {.center = {0, 0.3f, 0.5f}, .size = {0.9f, 0.6f, 0.8f}, .isTrigger = true});
    vacuum.AddComponent<VacuumCleaner>().characterController = &character;
    vacuum.SetActive(false);
    character.vacuumCleaner = &vacuum;

    auto& plant = Group(gear, "Plant", {0, 0.9f, 0.5f});
    Part(PrimitiveType::Cylinder, "Pot", kPot, plant.transform(), {0, 0, 0}, {0.3f, 0.25f, 0.3f});
    Part(PrimitiveType::Sphere, "Leaves", kLeaf, plant.transform(), {0, 0.28f, 0}, {0.42f, 0.36f, 0.42f});
    plant.AddComponent<CleaningBrush>().brush = {.size = kCleaningBrushSize,
                                                 .color = renovation::PlantBrushColor(),
                                                 .blend = platform::BlendMode::Replace};
    plant.SetActive(false);
    character.plant = &plant;

    character.mopRightHand = &Group(gear, "MopRightHand", {0.2f, 1.05f, 0.45f});
    character.mopLeftHand = &Group(gear, "MopLeftHand", {0.05f, 0.8f, 0.62f});
    character.collectPointFront = &Group(gear, "CollectFront", {0, 1.1f, 0.55f});
    character.collectPointBack = &Group(gear, "CollectBack", {0, 1.2f, -0.45f});
    character.collectPoint = character.collectPointFront;
}

// One burst of clippings per kind of grass; an area's particleNumber picks its colour.
void GrassParticles(Transform& gear, CharacterController& character) {
    auto& group = Group(gear, "GrassParticles", {0, 0.3f, 1.05f});
    const Color tufts[] = {{0.45f, 0.78f, 0.25f, 1}, {0.70f, 0.80f, 0.28f, 1}, {0.30f, 0.60f, 0.30f, 1}};
    for (const Color& tuft : tufts) {
        auto& effect = group.AddChild("Clippings");
        effect.transform().SetLocalEulerAngles({-90, 0, 0});
        auto& particles =
            effect.AddComponent<platform::ParticleSystem>(platform::ParticleSystemDef{.duration = 0.3f,
                                                                                      .loop = false,
                                                                                      .playOnAwake = false,
                                                                                      .startLifetime = 0.6f,
                                                                                      .startSpeed = 3,
                                                                                      .startSize = 0.12f,
                                                                                      .startColor = tuft,
                                                                                      .rateOverTime = 0,
                                                                                      .burstCount = 14,
                                                                                      .gravityModifier = 0.8f,
                                                                                      .shapeAngle = 35,
                                                                                      .shapeRadius = 0.3f});
        if (!character.grassParticle) character.grassParticle = &particles;
    }
}

SceneObject& Confetti(Transform& root) {
    auto& confetti = Group(root, "Confetti", {0, 3, 0});
    confetti.transform().SetLocalEulerAngles({-90, 0, 0});
    confetti.AddComponent<platform::ParticleSystem>(
        platform::ParticleSystemDef{.duration = 2,
                                    .loop = true,
                                    .startLifetime = 1.6f,
                                    .startSpeed = 6,
                                    .startSize = 0.16f,
                                    .startColor = {1.0f, 0.85f, 0.2f, 1},
                                    .rateOverTime = 60,
                                    .gravityModifier = 0.6f,
                                    .shapeAngle = 40});
    confetti.SetActive(false);
    return confetti;
}

} // namespace

platform::Template CharacterTemplate(SceneObject* startPoint) {
    platform::Ref<SceneObject> start = startPoint;
    return {.name = "Character", .build = [start](SceneObject& root) {
                // The box that stays on once the mower is put away is what the house's triggers meet.
                root.SetTag("Mower");
                // The character walks on level ground: nothing the solver does may lift, sink or tip it.
                root.AddComponent<platform::Rigidbody>(
                    {.mass = 1,
                     .useGravity = false,
                     .isKinematic = true,
                     .freezeRotation = true,
                     .constraints = platform::RigidbodyConstraints::FreezePositionY |
                                    platform::RigidbodyConstraints::FreezeRotation});
                root.AddComponent<platform::BoxCollider>(
                    {.center = {0, 1, 0}, .size = {0.8f, 2, 0.8f}, .enabled = false});
                auto& character = root.AddComponent<CharacterController>();
                character.rotationSpeed = 720;
                character.startPoints = start.get();

                auto& holder = root.AddChild("ModelHolder");
                for (int level = 0; level < static_cast<int>(characters::CharacterLooks().size()); ++level) {
                    characters::BuildCharacterVariant(holder.transform(), level);
                }
                auto& gear = holder.AddChild("Gear");
                LawnMower(gear.transform(), character);
                Tools(gear.transform(), character);
                GrassParticles(gear.transform(), character);
                // A soft dark blob that lets the ground and the cut grass show through.
                auto& shadow = Part(PrimitiveType::Cylinder, "Shadow", Color::White(), gear.transform(),
                                    {0, 0.045f, 0.2f}, {1.2f, 0.01f, 1.5f});
                shadow.GetComponent<platform::MeshRenderer>()->SetSharedMaterial(platform::Material::Create(
                    {.name = "Shadow", .shader = "Transparent", .color = Color{0.05f, 0.12f, 0.05f, 0.35f}}));

                auto& feet = root.AddChild("Feet");
                feet.SetTag("Player");
                feet.AddComponent<platform::SphereCollider>({.center = {0, 0.5f, 0}, .radius = 0.45f});

                character.confetti = &Confetti(root.transform());

                // The arms reach for the tool grips; the hands are those of the first look.
                auto& arms = root.AddComponent<platform::ArmIK>();
                if (auto* hand = holder.transform().Find("Model0/Body/ArmLeft/End"))
                    arms.SetHand(platform::Arm::Left, hand);
                if (auto* hand = holder.transform().Find("Model0/Body/ArmRight/End"))
                    arms.SetHand(platform::Arm::Right, hand);
                character.bipedIK = &arms;
            }};
}
