#include "content/scenes/GardenStage.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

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
#include "content/scenes/GardenStageLooks.h"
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

using platform::Color;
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
constexpr float kBedCentre = (kPatchDepth + kBedGap) * 0.5f;

struct GardenDesign {
    BundleKind bale;
    float grassPower;
    Color lawn;
};

// A gem lies in a bed's grass, between its two rows of bale spots.
struct GemPlace {
    int garden;
    int bed; // 0 front, 1 back
    float x; // from the lawn's centre line
};

struct StageDesign {
    const char* name;
    StageLook look;
    GardenDesign gardens[kAreas];
    float cutCounter; // the share of a patch that pays one bale
    float grassHeight;
    Color gateWood;
    std::vector<GemPlace> gems;
};

// Each garden's grass a little tougher and a little darker than the one before it, and each
// stage's tougher than the last: the toughest pays the best bales.
const StageDesign kStages[] = {
    {"FrontLawn",
     StageLook::FlowerBorders,
     {{BundleKind::GreenDollar, 1.5f, {0.40f, 0.72f, 0.26f, 1}},
      {BundleKind::GreenDollar, 2.5f, {0.33f, 0.64f, 0.24f, 1}},
      {BundleKind::Gold, 3.5f, {0.27f, 0.56f, 0.22f, 1}}},
     0.05f,
     0.42f,
     {0.62f, 0.42f, 0.26f, 1},
     {{0, 1, -3}, {1, 0, 3}, {2, 1, -4}}},
    {"Meadow",
     StageLook::Meadow,
     {{BundleKind::GreenDollar, 2.5f, {0.50f, 0.74f, 0.28f, 1}},
      {BundleKind::Gold, 3.5f, {0.52f, 0.68f, 0.24f, 1}},
      {BundleKind::Gold, 4.5f, {0.54f, 0.62f, 0.20f, 1}}},
     0.05f,
     0.62f,
     {0.35f, 0.52f, 0.72f, 1},
     {{0, 0, 2}, {0, 1, -4}, {1, 1, 4}, {2, 0, -2}, {2, 1, 3}}},
    {"Orchard",
     StageLook::Orchard,
     {{BundleKind::Gold, 3.5f, {0.30f, 0.62f, 0.36f, 1}},
      {BundleKind::Gold, 4.5f, {0.25f, 0.55f, 0.33f, 1}},
      {BundleKind::Gem, 5.5f, {0.21f, 0.48f, 0.31f, 1}}},
     0.04f,
     0.5f,
     {0.55f, 0.22f, 0.20f, 1},
     {{0, 0, -4}, {0, 1, 3}, {1, 0, 1}, {1, 1, -3}, {2, 0, 4}, {2, 1, -1}, {2, 1, 4.5f}}},
};

// The layer the terrain thinning's ray looks for; low indices stay free for the merge grid's
// cells and the other layers the engine's own examples name.
const char* const kGrassLayer = "Ground";
constexpr int kGrassLayerIndex = 12;

// A patch is a unit plane stretched to its size, so the grass, the trigger and the mask's
// mapping all follow the object's scale.
SceneObject& Patch(Transform& garden, const char* name, float z, const StageDesign& stage,
                   const GardenDesign& design, Transform& spots) {
    auto& patch = garden.object().AddChild(name);
    patch.transform().SetLocalPosition({0, 0.01f, z});
    patch.transform().SetLocalScale({kAreaWidth, 1, kPatchDepth});
    patch.AddComponent<platform::MeshFilter>(platform::PrimitiveMesh::Plane(1, 8));
    auto lawn = platform::Material::Create({.name = std::string(stage.name) + " " + name,
                                            .shader = GrassShader::Register().name(),
                                            .color = design.lawn});
    lawn->SetFloat(GrassShader::kHeight, stage.grassHeight);
    auto& renderer = patch.AddComponent<platform::MeshRenderer>(lawn);
    patch.AddComponent<platform::BoxCollider>({.center = {0, 1, 0}, .size = {1, 2, 1}, .isTrigger = true});
    auto& activator = patch.AddComponent<GrassPatchActivator>();
    activator._removeCanvas =
        &patch.AddComponent<platform::PaintCanvas>({.textureSlot = GrassShader::kCutMaskSlot,
                                                    .width = static_cast<int>(kAreaWidth) * kTexelsPerUnit,
                                                    .height = static_cast<int>(kPatchDepth) * kTexelsPerUnit,
                                                    .format = platform::TextureFormat::R8});
    activator.grass = MoneyBundle(design.bale);
    auto& checker = patch.AddComponent<PercentageChecker>();
    checker._meshRenderer = &renderer;
    checker.cutCounter = stage.cutCounter;
    checker.baseTransformPoint = &spots;
    return patch;
}

// Where the bales of an area line up: on each bed, one spot for every bale the bed can pay,
// in two rows from the bed's east end (nearest the bank) westward, so bales never pile up on
// one spot and the first ones are the closest to carry in.
constexpr int kMinSpotsPerBed = 24;

Transform& BedSpots(Transform& spots, const char* name, float bedZ, float cutCounter) {
    auto& bed = spots.object().AddChild(name);
    const int count = std::max(kMinSpotsPerBed, static_cast<int>(std::ceil(1.0f / cutCounter)));
    for (int i = 0; i < count; ++i) {
        const float x = kAreaWidth * 0.5f - 0.8f - 0.9f * static_cast<float>(i / 2);
        const float z = bedZ + (i % 2 == 0 ? -1.0f : 1.0f);
        bed.AddChild("Spot" + std::to_string(i)).transform().SetLocalPosition({x, 0.25f, z});
    }
    return bed.transform();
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
            const float z = bed * kBedCentre + inBed * kPatchDepth;
            turner.transform().SetLocalPosition({x, 0, z});
            turner.AddComponent<platform::BoxCollider>(
                {.center = {0, 0.5f, 0}, .size = {1.2f, 1, 1.2f}, .isTrigger = true});
            turner.AddComponent<GrassMonetTurner>();
        }
    }
}

float GardenZ(int index) {
    return kAreaStartZ + kAreaDepth * 0.5f + static_cast<float>(index) * (kAreaDepth + kAreaGap);
}

SceneObject& Garden(Transform& stage, const StageDesign& design, int index) {
    const GardenDesign& garden = design.gardens[index];
    auto& root = stage.object().AddChild("Garden" + std::to_string(index + 1));
    root.transform().SetLocalPosition({kLawnX, 0, GardenZ(index)});

    auto& area = root.AddChild("Area");
    area.AddComponent<platform::BoxCollider>(
        {.center = {0, 1, 0}, .size = {kAreaWidth, 2, kAreaDepth}, .isTrigger = true});
    auto& data = area.AddComponent<AreaDataHolder>();
    data.particleNumber = index;
    data.grassPower = garden.grassPower;
    // Never shared: a second worker in an area draws random waypoints there and gets stuck.
    data.canWorkMoreThanOnce = false;

    // Children in order: Area, PatchFront, PatchBack, Spots, Border, turners; Spots is made first so
    // the patches can point at it, then moved into its place.
    auto& spots = root.AddChild("Spots");
    Transform& frontSpots = BedSpots(spots.transform(), "Front", -kBedCentre, design.cutCounter);
    Transform& backSpots = BedSpots(spots.transform(), "Back", kBedCentre, design.cutCounter);
    Patch(root.transform(), "PatchFront", -kBedCentre, design, garden, frontSpots);
    Patch(root.transform(), "PatchBack", kBedCentre, design, garden, backSpots);
    spots.transform().SetSiblingIndex(3);
    data.transforPoint = &spots;
    StageBorder(root.transform(), design.look, index, kAreaWidth, kAreaDepth);
    Turners(root.transform());
    return root;
}

void Gems(Transform& stage, const StageDesign& design) {
    auto& gems = stage.object().AddChild("Gems");
    for (const GemPlace& place : design.gems) {
        auto& gem = platform::Instantiate(GemPickup(), &gems.transform());
        const float bed = place.bed == 0 ? -kBedCentre : kBedCentre;
        gem.transform().SetPosition({kLawnX + place.x, 0, GardenZ(place.garden) + bed});
    }
}

// Terrain grass beside the lawn; the terrain lies at the world origin, as the thinning expects.
SceneObject& Meadow(platform::Scene& scene) {
    if (platform::Layers::NameToLayer(kGrassLayer) < 0)
        platform::Layers::Define(kGrassLayerIndex, kGrassLayer);
    auto& meadow = scene.CreateObject("Meadow");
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
    return meadow;
}

Transform& Anchor(SceneObject& stage, Vector3 at) {
    auto& anchor = stage.AddChild("GrassAnchor");
    anchor.transform().SetPosition(at);
    return anchor.transform();
}

SceneObject& EndLevelPoint(SceneObject& stage, Vector3 at) {
    auto& point = stage.AddChild("EndLevelPoint");
    point.transform().SetPosition(at);
    return point;
}

// The way in: where the character starts, the car's way along the street outside the front
// fence, and where it stops at the gate for each stage (the stages share the front yard, so
// they share the gate).
void Entry(platform::Scene& scene, GardenStage& stage) {
    auto& entry = scene.CreateObject("Stage0");
    auto& start = entry.AddChild("StartPoint");
    start.transform().SetPosition({kLawnX, 0, kAreaStartZ - 1.6f});
    stage.startPoint = &start;
    auto& path = entry.AddChild("CarPath");
    for (float x : {14.0f, 6.0f, -2.0f, kLawnX})
        path.AddChild("Point").transform().SetPosition({x, 0, -13.5f});
    auto& stops = entry.AddChild("EntranceStops");
    for (int level = 0; level <= kAreas; ++level)
        stops.AddChild("EntranceStop" + std::to_string(level)).transform().SetPosition({kLawnX, 0, -13.5f});
    stage.stages.push_back(&entry);
    stage.grassAnchors.push_back(&Anchor(entry, {kLawnX, 0, -8}));
    stage.waypointGroups.emplace_back();
    // The front gate's wings are the scenery's; the guide leads to the path just inside it.
    auto wing = [&scene](const char* name) { return scene.FindPath(std::string("Garden/") + name); };
    stage.exitGates.push_back({.rightGate = wing("GateWingRight"), .leftGate = wing("GateWingLeft")});
    stage.endLevelPoints.push_back(&EndLevelPoint(entry, {kLawnX, 0, -9.5f}));
}

} // namespace

GardenStage BuildGardenStage(platform::Scene& scene) {
    GardenStage stage;
    auto& refferer = scene.CreateObject("WaypointRegistry").AddComponent<AITransformPointRefferer>();
    Entry(scene, stage);
    refferer.gardenTransforms.emplace_back();
    int number = 1;
    for (const StageDesign& design : kStages) {
        auto& root = scene.CreateObject("Stage" + std::to_string(number++));
        GardenTransforms level;
        for (int i = 0; i < kAreas; ++i)
            level.gardens.push_back(&Garden(root.transform(), design, i));
        StageSurroundings(root.transform(), design.look);
        // The borders' stones, flowers and trees stay put: one draw per colour for the whole
        // stage. The gems, made after, turn and get picked up, and the gate's wings swing, so
        // they stay out of it.
        platform::StaticBatch::Combine(root);
        Gems(root.transform(), design);
        const StageExitGate gate = ExitGate(root.transform(), design.gateWood);
        stage.stages.push_back(&root);
        stage.grassAnchors.push_back(&Anchor(root, {kLawnX, 0, GardenZ(1)}));
        stage.waypointGroups.push_back(LayGardenWaypoints(level.gardens));
        stage.exitGates.push_back(gate);
        stage.endLevelPoints.push_back(&EndLevelPoint(root, {-15, 0, 21}));
        refferer.gardenTransforms.push_back(std::move(level));
    }
    // The workers tour the first lawn until the chapter director says which stage is on.
    refferer.transformPoints = stage.waypointGroups[1];

    stage.meadow = &Meadow(scene);
    auto& area = scene.CreateObject("GrassInteractionArea");
    area.transform().SetPosition(stage.grassAnchors[1]->position());
    stage.grassInteractionArea = &area;
    return stage;
}
