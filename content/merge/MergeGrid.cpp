#include "content/merge/MergeGrid.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "_Behavioral/GridCell.h"
#include "_Behavioral/GridManager.h"
#include "_Behavioral/PlayerStats.h"
#include "content/art/Parts.h"
#include "content/merge/MergePanel.h"
#include "content/merge/PowerCubes.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Layers.h"
#include "platform/store/Preferences.h"

using platform::Color;
using platform::PrimitiveType;
using platform::Transform;
using platform::Vector3;

namespace {

// Beside the upgrade station, between it and the east fence, facing south like the stations: the
// pedestal stands north of the grid, so merged cubes fly away from the camera into it.
constexpr Vector3 kPedestalTop{8.0f, 1.6f, 17.6f};
// The grid's centre on the ground, relative to the pedestal's top.
constexpr Vector3 kGridFromPedestal{0, -1.6f, -4.0f};
// Two across and three deep: narrow enough to stand clear of the upgrade station's sign.
constexpr int kColumns = 2, kRows = 3;
constexpr float kCellPitch = 1.5f;
constexpr float kTableHeight = 0.5f;
constexpr int kCellLayerIndex = 13;

constexpr Color kStone{0.80f, 0.78f, 0.74f, 1};
constexpr Color kTable{0.58f, 0.44f, 0.30f, 1};
constexpr Color kTile{0.93f, 0.90f, 0.82f, 1};
constexpr Color kTileEdge{0.45f, 0.34f, 0.24f, 1};
constexpr Color kGlow{0.60f, 0.90f, 1.0f, 1};

// The pedestal's cheer after a merge upgrade: its glow swells and settles in 0.8 s.
std::shared_ptr<const platform::AnimatorController> PedestalController() {
    constexpr float kCheer = 0.8f;
    platform::AnimationClip cheer{
        .name = "Victory", .duration = kCheer, .pose = [](platform::SceneObject& root, float t) {
            if (platform::Transform* glow = root.transform().Find("Glow")) {
                const float swell = std::sin(std::numbers::pi_v<float> * t / kCheer);
                glow->SetLocalScale(Vector3(0.55f * (1 + 0.7f * swell)));
            }
        }};
    static const auto controller =
        std::make_shared<const platform::AnimatorController>(platform::AnimatorController{
            .name = "Pedestal",
            .parameters = {{.name = "Victory"}},
            .layers = {platform::AnimatorLayer{
                .name = "Base",
                .states = {{.name = "Rest"}, {.name = "Victory", .clip = cheer}},
                .defaultState = "Rest",
                .transitions = {{.to = "Victory", .conditions = {{"Victory"}}},
                                {.from = "Victory", .to = "Rest", .hasExitTime = true}}}}});
    return controller;
}

platform::Animator& Pedestal(Transform& station) {
    auto& pedestal = art::Group(station, "Pedestal", {0, -kPedestalTop.y, 0});
    Transform& p = pedestal.transform();
    art::SolidPart(PrimitiveType::Cylinder, "Base", kStone, p, {0, 0.15f, 0}, {1.8f, 0.15f, 1.8f});
    art::SolidPart(PrimitiveType::Cylinder, "Column", kStone, p, {0, 0.8f, 0}, {1.0f, 0.6f, 1.0f});
    art::Part(PrimitiveType::Cylinder, "Top", kStone, p, {0, 1.48f, 0}, {1.5f, 0.08f, 1.5f});
    art::Part(PrimitiveType::Sphere, "Glow", kGlow, p, {0, kPedestalTop.y, 0}, Vector3(0.55f));
    return pedestal.AddComponent<platform::Animator>(PedestalController());
}

GridCell& Cell(Transform& grid, int index, Vector3 at) {
    const std::string name = "Cell " + std::to_string(index + 1);
    auto& cell = art::Group(grid, name.c_str(), at);
    cell.SetLayer(platform::Layers::NameToLayer(GridManager::kCellLayer));
    // A trigger: the finger's ray finds it, the character walks on the table's edge, not the cell.
    cell.AddComponent<platform::BoxCollider>(
        {.center = {0, 0.05f, 0}, .size = {kCellPitch * 0.96f, 0.1f, kCellPitch * 0.96f}, .isTrigger = true});
    auto& gridCell = cell.AddComponent<GridCell>();
    // Children 0, 1, 2: the ready-made cube of each kind the cell shows when the save names one.
    for (CubeFeature kind : {CubeFeature::MowPower, CubeFeature::Speed, CubeFeature::CarryingCapacity}) {
        auto& cube =
            platform::Instantiate(PowerCubeTemplate(kind), cell.transform().position() + Vector3{0, 1, 0},
                                  platform::Math::Identity(), &cell.transform());
        cube.SetActive(false);
    }
    art::Part(PrimitiveType::Cube, "TileEdge", kTileEdge, cell.transform(), {0, 0.01f, 0},
              {kCellPitch * 0.94f, 0.02f, kCellPitch * 0.94f});
    art::Part(PrimitiveType::Cube, "Tile", kTile, cell.transform(), {0, 0.025f, 0},
              {kCellPitch * 0.82f, 0.03f, kCellPitch * 0.82f});
    return gridCell;
}

} // namespace

void BuildMergeGrid(platform::Scene& scene) {
    if (platform::Layers::NameToLayer(GridManager::kCellLayer) < 0)
        platform::Layers::Define(kCellLayerIndex, GridManager::kCellLayer);

    auto& station = scene.CreateObject("MergeGrid");
    station.transform().SetPosition(kPedestalTop);
    platform::Animator& cheer = Pedestal(station.transform());
    if (platform::SceneObject* stats = scene.FindPath("PlayerStats")) {
        if (auto* playerStats = stats->GetComponent<PlayerStats>()) playerStats->mergeAnimator = cheer;
    }

    auto& grid = art::Group(station.transform(), "Grid", kGridFromPedestal);
    const float width = kColumns * kCellPitch, depth = kRows * kCellPitch;
    art::SolidPart(PrimitiveType::Cube, "Table", kTable, grid.transform(), {0, kTableHeight * 0.5f, 0},
                   {width + 0.3f, kTableHeight, depth + 0.3f});
    auto& manager = grid.AddComponent<GridManager>();
    // In front of the table, and off the upgrade station's zone to the west (its sheet takes the
    // same part of the screen).
    manager.panelAreaCentre = {0, 0, -(depth * 0.5f + 0.15f + 1.75f)};
    manager.panelAreaSize = {width + 0.4f, 3.5f};
    // Filled front row first, left to right: the cells nearest the camera take the first cubes.
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const Vector3 at{(static_cast<float>(column) - (kColumns - 1) * 0.5f) * kCellPitch, kTableHeight,
                             (static_cast<float>(row) - (kRows - 1) * 0.5f) * kCellPitch};
            manager.cells.emplace_back(&Cell(grid.transform(), row * kColumns + column, at));
        }
    }
    manager.mowPowerObject = PowerCubeTemplate(CubeFeature::MowPower);
    manager.speedObject = PowerCubeTemplate(CubeFeature::Speed);
    manager.carryingCapacityObject = PowerCubeTemplate(CubeFeature::CarryingCapacity);
    BuildMergePanel(scene, manager);

    // The grid opens with the second level, once the first has taught walking, mowing and the bank.
    if (platform::Preferences::GetInt("FirstLevel", 0) == 0) station.SetActive(false);
}
