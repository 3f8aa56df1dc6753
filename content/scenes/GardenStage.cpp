#include "content/scenes/GardenStage.h"

#include <string>

#include "Garden/Scripts/AreaDataHolder.h"
#include "Garden/Scripts/GrassPatchActivator.h"
#include "Garden/Scripts/GrassShader.h"
#include "Garden/Scripts/PercentageChecker.h"
#include "Garden/Scripts/TerrainGrassBend.h"
#include "_Behavioral/AITransformPointRefferer.h"
#include "_Behavioral/GrassMonetTurner.h"
#include "_Behavioral/StackManager.h"
#include "content/art/Parts.h"
#include "content/props/MoneyBundles.h"
#include "content/props/TriggerSwitch.h"
#include "content/scenes/GardenWaypoints.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Layers.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PaintCanvas.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/render/Primitives.h"
#include "platform/render/StaticBatch.h"
#include "platform/render/Terrain.h"
#include "platform/render/TerrainData.h"

using art::Part;
using platform::Color;
using platform::Primitives;
using platform::PrimitiveType;
using platform::SceneObject;
using platform::Transform;
using platform::Vector3;

namespace {

// The lawn runs from the garden gate (low z) toward the house, three areas deep. An area is
// two beds of grass, a front and a back one, with a strip of stepping stones between them
// wider than the mower: a mower touching two patches paints only the one it entered last,
// and leaving either stops it, so patches must never be within a mower's reach of each other.
constexpr float kLawnX = -8;
constexpr float kAreaWidth = 12;
constexpr float kPatchDepth = 4;
constexpr float kBedGap = 1.3f;
constexpr float kAreaDepth = 2 * kPatchDepth + kBedGap;
constexpr float kAreaGap = kBedGap; // areas too lie beyond a mower's reach of each other
constexpr float kAreaStartZ = -4;
constexpr int kAreas = 3;
constexpr int kTexelsPerUnit = 64; // a multiple of 8 per side whatever the patch's size in units
constexpr int kTurnersAcross = 4, kTurnersDeep = 4;
constexpr float kGrassHeight = 0.42f;

constexpr Color kStone{0.78f, 0.76f, 0.72f, 1};
constexpr Color kPetals[] = {{0.98f, 0.45f, 0.55f, 1}, {0.99f, 0.85f, 0.30f, 1}, {0.70f, 0.55f, 0.95f, 1}};
constexpr Color kLeaves{0.28f, 0.55f, 0.25f, 1};
// Each area's grass a little tougher and a little darker than the one before it.
constexpr Color kLawnColours[] = {
    {0.40f, 0.72f, 0.26f, 1}, {0.33f, 0.64f, 0.24f, 1}, {0.27f, 0.56f, 0.22f, 1}};

// The layer the terrain thinning's ray looks for; low indices stay free for the merge grid's
// cells and the other layers the engine's own examples name.
const char* const kGrassLayer = "Ground";
constexpr int kGrassLayerIndex = 12;

// A patch is a unit plane stretched to its size, so the grass, the trigger and the mask's
// mapping all follow the object's scale.
SceneObject& Patch(Transform& garden, const char* name, float z, Color colour, Transform& spots,
                   float cutCounter, const platform::Template& bundle) {
    auto& patch = garden.object().AddChild(name);
    patch.transform().SetLocalPosition({0, 0.01f, z});
    patch.transform().SetLocalScale({kAreaWidth, 1, kPatchDepth});
    patch.AddComponent<platform::MeshFilter>(platform::PrimitiveMesh::Plane(1, 8));
    auto lawn = platform::Material::Create(
        {.name = std::string("Lawn ") + name, .shader = GrassShader::Register().name(), .color = colour});
    lawn->SetFloat(GrassShader::kHeight, kGrassHeight);
    auto& renderer = patch.AddComponent<platform::MeshRenderer>(lawn);
    patch.AddComponent<platform::BoxCollider>({.center = {0, 1, 0}, .size = {1, 2, 1}, .isTrigger = true});
    auto& activator = patch.AddComponent<GrassPatchActivator>();
    activator._removeCanvas =
        &patch.AddComponent<platform::PaintCanvas>({.textureSlot = GrassShader::kCutMaskSlot,
                                                    .width = static_cast<int>(kAreaWidth) * kTexelsPerUnit,
                                                    .height = static_cast<int>(kPatchDepth) * kTexelsPerUnit,
                                                    .format = platform::TextureFormat::R8});
    activator.grass = bundle;
    auto& checker = patch.AddComponent<PercentageChecker>();
    checker._meshRenderer = &renderer;
    checker.cutCounter = cutCounter;
    checker.baseTransformPoint = &spots;
    return patch;
}

// Where the bales of an area line up: on each bed, one spot for every bale the bed can pay,
// in two rows from the bed's east end (nearest the bank) westward, so bales never pile up on
// one spot and the first ones are the closest to carry in.
constexpr int kSpotsPerBed = 24;

Transform& BedSpots(Transform& spots, const char* name, float bedZ) {
    auto& bed = spots.object().AddChild(name);
    for (int i = 0; i < kSpotsPerBed; ++i) {
        const float x = kAreaWidth * 0.5f - 0.8f - 0.95f * static_cast<float>(i / 2);
        const float z = bedZ + (i % 2 == 0 ? -1.0f : 1.0f);
        bed.AddChild("Spot" + std::to_string(i)).transform().SetLocalPosition({x, 0.25f, z});
    }
    return bed.transform();
}

void Border(Transform& garden, int seed) {
    auto& border = garden.object().AddChild("Border");
    for (int i = 0; i < 8; ++i) {
        const float x = kAreaWidth * ((static_cast<float>(i) + 0.5f) / 8 - 0.5f);
        Part(PrimitiveType::Cylinder, "Stone", kStone, border.transform(), {x, 0.02f, 0},
             {0.8f, 0.04f, 0.7f});
    }
    const float half = kAreaWidth * 0.5f;
    for (int i = 0; i < 13; ++i) {
        for (float side : {-1.0f, 1.0f}) {
            const float z = -kAreaDepth * 0.5f + 0.3f + static_cast<float>(i) * 0.62f;
            auto& flower = border.AddChild("Flower");
            flower.transform().SetLocalPosition({side * (half + 0.4f), 0, z});
            Part(PrimitiveType::Cylinder, "Stem", kLeaves, flower.transform(), {0, 0.2f, 0},
                 {0.06f, 0.4f, 0.06f});
            Part(PrimitiveType::Sphere, "Bloom", kPetals[(i + seed + (side > 0)) % 3], flower.transform(),
                 {0, 0.45f, 0}, Vector3(0.26f));
        }
    }
}

void Turners(Transform& garden) {
    for (int row = 0; row < kTurnersDeep; ++row) {
        for (int column = 0; column < kTurnersAcross; ++column) {
            auto& turner = garden.object().AddChild("Turner");
            const float x = kAreaWidth * ((static_cast<float>(column) + 0.5f) / kTurnersAcross - 0.5f);
            // Two rows on each bed, none on the stones between them.
            const float bed = row < kTurnersDeep / 2 ? -1.0f : 1.0f;
            const float inBed =
                (static_cast<float>(row % (kTurnersDeep / 2)) + 0.5f) / (kTurnersDeep / 2) - 0.5f;
            const float z = bed * (kPatchDepth + kBedGap) * 0.5f + inBed * kPatchDepth;
            turner.transform().SetLocalPosition({x, 0, z});
            turner.AddComponent<platform::BoxCollider>(
                {.center = {0, 0.5f, 0}, .size = {1.2f, 1, 1.2f}, .isTrigger = true});
            turner.AddComponent<GrassMonetTurner>();
        }
    }
}

SceneObject& Garden(Transform& stage, int index) {
    auto& garden = stage.object().AddChild("Garden" + std::to_string(index + 1));
    garden.transform().SetLocalPosition(
        {kLawnX, 0, kAreaStartZ + kAreaDepth * 0.5f + static_cast<float>(index) * (kAreaDepth + kAreaGap)});

    auto& area = garden.AddChild("Area");
    area.AddComponent<platform::BoxCollider>(
        {.center = {0, 1, 0}, .size = {kAreaWidth, 2, kAreaDepth}, .isTrigger = true});
    auto& data = area.AddComponent<AreaDataHolder>();
    data.particleNumber = index;
    data.grassPower = 1.5f + static_cast<float>(index);
    // Never shared: a second worker in an area draws random waypoints there and gets stuck.
    data.canWorkMoreThanOnce = false;

    // Children in order: Area, PatchFront, PatchBack, Spots, Border, turners; Spots is made first so
    // the patches can point at it, then moved into its place.
    auto& spots = garden.AddChild("Spots");
    const float bedCentre = (kPatchDepth + kBedGap) * 0.5f;
    Transform& frontSpots = BedSpots(spots.transform(), "Front", -bedCentre);
    Transform& backSpots = BedSpots(spots.transform(), "Back", bedCentre);
    const Color colour = kLawnColours[index % 3];
    const float share = 0.05f; // one bale per twentieth of a patch: about one a pass
    // The first two areas pay green bales, the toughest one gold.
    const platform::Template bundle = MoneyBundle(index < 2 ? BundleKind::GreenDollar : BundleKind::Gold);
    Patch(garden.transform(), "PatchFront", -bedCentre, colour, frontSpots, share, bundle);
    Patch(garden.transform(), "PatchBack", bedCentre, colour, backSpots, share, bundle);
    spots.transform().SetSiblingIndex(3);
    data.transforPoint = &spots;
    Border(garden.transform(), index);
    Turners(garden.transform());
    return garden;
}

// Gems lie in the grass of the beds, between the bale rows, one in each area.
void Gems(Transform& stage) {
    auto& gems = stage.object().AddChild("Gems");
    for (const Vector3 at : {Vector3{-11, 0, 3.3f}, Vector3{-5, 0, 9.3f}, Vector3{-12, 0, 24.5f}}) {
        auto& gem = platform::Instantiate(GemPickup(), &gems.transform());
        gem.transform().SetPosition(at);
    }
}

// Terrain grass beside the lawn; the terrain lies at the world origin, as the thinning expects.
SceneObject& Meadow(platform::Scene& scene, Transform& stage) {
    if (platform::Layers::NameToLayer(kGrassLayer) < 0)
        platform::Layers::Define(kGrassLayerIndex, kGrassLayer);
    auto& meadow = stage.object().AddChild("Meadow");
    auto data = platform::TerrainData::Create();
    data->SetSize({8, 2, 12});
    data->SetDetailResolution(32, 48, 1);
    data->SetDetailLayer(0, 0, 0, platform::DetailBlock(32, 48, 3)); // three passes thin a tuft away
    auto& terrain = meadow.AddComponent<platform::Terrain>(data);
    meadow.SetLayer(platform::Layers::NameToLayer(kGrassLayer));
    meadow.AddComponent<platform::BoxCollider>({.center = {4, -0.05f, 6}, .size = {8, 0.1f, 12}});

    auto& sensor = meadow.AddChild("Sensor");
    sensor.AddComponent<platform::BoxCollider>({.center = {4, 1, 6}, .size = {8, 2, 12}, .isTrigger = true});
    auto& bend = sensor.AddComponent<TerrainGrassBend>();
    bend.terrain = &terrain;
    bend.checkDistance = 1.5f;
    bend.grassLayer = platform::LayerMask::GetMask({kGrassLayer});
    sensor.AddComponent<TriggerSwitch>().target = &bend;
    (void)scene;
    return meadow;
}

} // namespace

GardenStage BuildGardenStage(platform::Scene& scene) {
    GardenStage stage;
    // The garden counter ("CurrentLevel") is 1 from the first game scene on, so stage lists
    // start with the gate the character comes in by: it holds the start point, nothing to mow.
    auto& gate = scene.CreateObject("Stage0");
    auto& root = scene.CreateObject("Stage1");
    stage.stages = {&gate, &root};

    auto& refferer = scene.CreateObject("WaypointRegistry").AddComponent<AITransformPointRefferer>();
    GardenTransforms level;
    for (int i = 0; i < kAreas; ++i)
        level.gardens.push_back(&Garden(root.transform(), i));
    refferer.gardenTransforms = {GardenTransforms{}, level};
    refferer.transformPoints = LayGardenWaypoints(level.gardens);

    auto& start = gate.AddChild("StartPoint");
    start.transform().SetPosition({kLawnX, 0, kAreaStartZ - 1.6f});
    stage.startPoint = &start;
    stage.meadow = &Meadow(scene, root.transform());
    // The borders' stones and flowers stay put: one draw per colour for the whole stage. The
    // gems, made after, turn and get picked up, so they stay out of it.
    platform::StaticBatch::Combine(root);
    Gems(root.transform());
    return stage;
}
