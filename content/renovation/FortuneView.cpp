#include "content/renovation/FortuneView.h"

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "_Behavioral/CharacterController.h"
#include "_Behavioral/FortuneChooser.h"
#include "_Behavioral/FortuneWheelDataHolder.h"
#include "_Behavioral/FortuneWheelMesh.h"
#include "_Behavioral/MaterialHolder.h"
#include "content/hud/HudWidgets.h"
#include "content/renovation/FloorDesigns.h"
#include "content/renovation/FortuneOverlay.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIRect.h"

using platform::Color;
using platform::SceneObject;
using platform::Vector3;

namespace renovation {
namespace {

// Its own layer: 12 is the grass ground's and 13 the merge grid's cells, both in the game scene.
constexpr int kLayerIndex = 14;
constexpr const char* kLayer = "FortuneView";
// View units per world unit: the panel is laid out in "pixels" and the wheel group rises 200
// of them while it spins.
constexpr float kPixels = 100;
constexpr float kRadius = 5;
// The pointer's trigger sits this far from the wheel's centre, just inside the rim, where the
// segments' triggers meet edge to edge.
constexpr float kPointerReach = 4.6f;

constexpr std::array<Color, 6> kSegmentColors{{
    {0.98f, 0.36f, 0.38f, 1}, // coral
    {1.00f, 0.62f, 0.20f, 1}, // orange
    {1.00f, 0.86f, 0.25f, 1}, // sunflower
    {0.42f, 0.82f, 0.35f, 1}, // leaf
    {0.30f, 0.66f, 0.98f, 1}, // sky
    {0.68f, 0.46f, 0.94f, 1}, // violet
}};

std::shared_ptr<platform::Material> Flat(const std::string& name, const Color& color,
                                         const char* shader = "Unlit") {
    return platform::Material::Create({.name = name, .shader = shader, .color = color});
}

// A disc facing the view's camera (which looks along -z), as the wheel's segments do.
SceneObject& Disc(SceneObject& parent, const std::string& name, float radius, Vector3 at,
                  const Color& color) {
    constexpr int kSteps = 96;
    std::vector<Vector3> vertices{{0, 0, 0}};
    std::vector<int> triangles;
    for (int k = 0; k <= kSteps; ++k) {
        const float a = 6.2831853f * static_cast<float>(k) / kSteps;
        vertices.emplace_back(radius * std::cos(a), radius * std::sin(a), 0.0f);
        if (k > 0) triangles.insert(triangles.end(), {0, k, k + 1});
    }
    auto mesh = platform::Mesh::Create(name);
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    SceneObject& disc = parent.AddChild(name);
    disc.transform().SetLocalPosition(at);
    disc.AddComponent<platform::MeshFilter>(std::move(mesh));
    disc.AddComponent<platform::MeshRenderer>(Flat(name, color));
    return disc;
}

SceneObject& Board(SceneObject& parent, const std::string& name, Vector3 at, Vector3 size,
                   std::shared_ptr<platform::Material> material) {
    SceneObject& board =
        platform::Primitives::Cube({.name = name, .parent = &parent.transform(), .withCollider = false});
    board.transform().SetLocalPosition(at);
    board.transform().SetLocalScale(size);
    board.GetComponent<platform::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return board;
}

// The trigger that tells the pointer which segment it is over. On the circle the pointer's
// trigger runs along, a box as wide as the segment's chord there covers exactly the segment's
// arc, so neighbouring boxes take over from each other right at the divider. (Segments of less
// than half the wheel; the chapter's are a sixth.)
void AddSegmentTrigger(SceneObject& segment, float start, float angle, int design) {
    const float half = glm::radians(angle / 2);
    const float inner = kPointerReach * std::cos(half) - 0.2f, outer = kPointerReach + 0.2f;
    SceneObject& trigger = segment.AddChild("Trigger");
    trigger.SetTag("FortuneWheel");
    trigger.transform().SetLocalEulerAngles({0, 0, start + angle / 2 - 90});
    trigger.AddComponent<platform::BoxCollider>(
        {.center = {0, (inner + outer) / 2, 0},
         .size = {2 * kPointerReach * std::sin(half), outer - inner, 1.0f},
         .isTrigger = true});
    auto& data = trigger.AddComponent<FortuneWheelDataHolder>();
    data.connectedSegment = segment;
    data.index = design;
}

// One design choice: the plate with the three designs over the wheel, and the holder that
// gives the chosen one to its slots.
MaterialHolder& BuildChoice(SceneObject& chooseUI, const std::string& name) {
    SceneObject& choice = chooseUI.AddChild(name);
    auto& holder = choice.AddComponent<MaterialHolder>();
    holder.material1 = FloorDesignOf(0).material;
    holder.material2 = FloorDesignOf(1).material;
    holder.material3 = FloorDesignOf(2).material;

    Board(choice, "Plate", {0, 830, -20}, {1060, 340, 10}, Flat("ChoicePlate", {1.0f, 0.97f, 0.90f, 1}));
    for (int i = 0; i < kFloorDesignCount; ++i) {
        SceneObject& tile = choice.AddChild("Design_" + std::to_string(i));
        tile.transform().SetLocalPosition({(1 - i) * 340.0f, 830, 0});
        tile.transform().SetLocalScale(Vector3(kPixels));
        auto& sprite = tile.AddComponent<platform::SpriteRenderer>(FloorDesignOf(i).icon);
        sprite.pixelsPerUnit = 48;
    }
    return holder;
}

void BuildPanel(SceneObject& root, MaterialHolder*& holder, SceneObject*& chooseUI) {
    chooseUI = &root.AddChild("ChooseUI");
    holder = &BuildChoice(*chooseUI, "FloorChoice");
}

FortuneWheelMesh& BuildWheel(SceneObject& group) {
    Board(group, "Shade", {0, 150, -300}, {2600, 3800, 1},
          Flat("Shade", {0.05f, 0.07f, 0.12f, 0.55f}, "Transparent"));
    Disc(group, "Rim", kRadius * 1.07f * kPixels, {0, 0, -5}, {0.33f, 0.17f, 0.38f, 1});

    SceneObject& wheelObject = group.AddChild("Wheel");
    wheelObject.transform().SetLocalScale(Vector3(kPixels));
    auto& wheel = wheelObject.AddComponent<FortuneWheelMesh>();
    wheel.radius = kRadius;
    wheel.spriteScaleFactor = 0.3f;
    wheel.dividerWidth = 0.12f;
    for (std::size_t i = 0; i < kSegmentColors.size(); ++i) {
        const int design = static_cast<int>(i) % kFloorDesignCount;
        wheel.segments.push_back(
            {.value = 1, .color = kSegmentColors[i], .sprite = FloorDesignOf(design).icon});
    }
    wheel.CreateWheel();
    wheel.CreateArrow();

    // The garden's sun lights the wheel from behind; an overlay reads better in flat colours.
    float start = 0;
    int index = 0;
    for (platform::Transform* child : wheelObject.transform().children()) {
        SceneObject& part = child->object();
        if (auto* renderer = part.GetComponent<platform::MeshRenderer>())
            renderer->sharedMaterial()->SetShader("Unlit");
        if (!part.CompareTag("Segment")) continue;
        const float angle = wheel.segments[static_cast<std::size_t>(index)].value / wheel.totalValue * 360.0f;
        if (auto* icon = part.transform().GetChild(0).object().GetComponent<platform::SpriteRenderer>())
            icon->pixelsPerUnit = 20;
        AddSegmentTrigger(part, start, angle, index % kFloorDesignCount);
        start += angle;
        ++index;
    }
    Disc(wheelObject, "Hub", 0.75f, {0, 0, 0.15f}, {1.0f, 0.80f, 0.22f, 1});
    Disc(wheelObject, "HubCap", 0.45f, {0, 0, 0.17f}, {1.0f, 0.97f, 0.90f, 1});

    // CreateArrow sets the pointer's world place and leaves its scale to the group, whose units
    // are the view's pixels: give it back its size in the world, twice the bare triangle.
    SceneObject& arrow = *wheel.arrow;
    arrow.transform().SetLocalScale(Vector3(2 * kPixels));
    arrow.GetComponent<platform::MeshRenderer>()->SetSharedMaterial(Flat("Arrow", {0.90f, 0.16f, 0.22f, 1}));
    auto outline = platform::Mesh::Create("ArrowOutline");
    outline->SetVertices({{0, -0.14f, 0}, {-0.37f, 0.6f, 0}, {0.37f, 0.6f, 0}});
    outline->SetTriangles({0, 1, 2});
    outline->RecalculateNormals();
    SceneObject& edge = arrow.AddChild("Outline");
    edge.transform().SetLocalPosition({0, 0, 0.03f});
    edge.AddComponent<platform::MeshFilter>(std::move(outline));
    edge.AddComponent<platform::MeshRenderer>(Flat("ArrowOutline", Color::White()));
    // The pointer's trigger at the reach the segments' triggers are cut for (the arrow is
    // scaled 2 and points down at the rim).
    arrow.AddComponent<platform::SphereCollider>(
        {.center = {0, -(kRadius - kPointerReach) / 2, 0}, .radius = 0.005f, .isTrigger = true});
    arrow.AddComponent<platform::Rigidbody>({.useGravity = false, .isKinematic = true});
    wheel.chooser = arrow.AddComponent<FortuneChooser>();
    return wheel;
}

void PutOnLayer(SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (platform::Transform* child : object.transform().children())
        PutOnLayer(child->object(), layer);
}

} // namespace

FortuneView BuildFortuneView(platform::Scene& scene, Vector3 at) {
    if (platform::Layers::NameToLayer(kLayer) < 0) platform::Layers::Define(kLayerIndex, kLayer);
    const int layer = platform::Layers::NameToLayer(kLayer);

    SceneObject& root = scene.CreateObject("FortuneView");
    root.transform().SetPosition(at);
    root.transform().SetLocalScale(Vector3(1 / kPixels));

    MaterialHolder* holder = nullptr;
    SceneObject* chooseUI = nullptr;
    BuildPanel(root, holder, chooseUI);
    SceneObject& group = root.AddChild("WheelGroup");
    group.transform().SetLocalPosition({0, -150, 0});
    FortuneWheelMesh& wheel = BuildWheel(group);
    wheel.chooseUI = *chooseUI;

    SceneObject& cameraObject = root.AddChild("FortuneCamera");
    cameraObject.transform().SetPosition(at + Vector3{0, 0, 30});
    cameraObject.transform().SetEulerAngles({0, 180, 0});
    auto& camera = cameraObject.AddComponent<platform::Camera>(
        {.orthographic = true, .orthographicSize = 13, .depth = 5, .cullingMask = 1u << layer});
    camera.backgroundColor = {0.53f, 0.77f, 0.92f, 1};
    PutOnLayer(root, layer);

    SceneObject& canvas = scene.CreateObject("FortuneCanvas");
    canvas.AddComponent<platform::Canvas>();
    auto& holderRect = platform::UIRect::CreateChild(canvas, "SpinHolder", {.size = {600, 300}}, {0, -700});
    auto& overlay = holderRect.object().AddComponent<FortuneOverlay>();
    overlay.wheelGroup = group.transform();
    overlay.viewCamera = camera;
    platform::Button& spin =
        hud::ButtonAt(holderRect.object(), "SpinButton", {0, 0}, {420, 160}, {0.30f, 0.74f, 0.29f, 1});
    hud::Label(spin.object(), "Label", "SPIN", {0, 0}, {400, 140}, 80);
    // The hint goes with the button: it asks for the press, and would cover the grown wheel.
    hud::Label(spin.object(), "Hint", "SPIN FOR YOUR FLOOR", {0, 150}, {900, 90}, 56);
    spin.onClick.AddListener([target = platform::Ref<FortuneWheelMesh>(wheel)] {
        if (target) target->Spin();
    });
    wheel.spinButton = spin.object();

    // Closed until the floor zone opens it; the pointer was placed while the group had its
    // size, as a zero scale leaves no world place to put it at.
    chooseUI->transform().SetLocalScale(Vector3(0));
    group.transform().SetLocalScale(Vector3(0));
    holder->object().SetActive(false);
    camera.SetEnabled(false);

    return {.root = root,
            .chooseUI = *chooseUI,
            .floorChoice = *holder,
            .wheelGroup = group,
            .wheel = wheel,
            .chooser = wheel.chooser,
            .spinButton = spin.object()};
}

void OpenFortuneView(const FortuneView& view) {
    if (!view.floorChoice || !view.wheel || !view.chooseUI || !view.wheelGroup) return;
    view.floorChoice->object().SetActive(true);
    platform::Tween::Scale(*view.chooseUI, 1.0f, 0.5f);
    platform::Tween::Scale(*view.wheelGroup, 1.0f, 0.5f);
    view.wheel->choiceView = view.floorChoice->object();
    view.wheel->floorChooser = nullptr;
    if (auto* character = platform::FindObjectOfType<CharacterController>()) character->CloseInput();
}

FortuneView SceneFortuneView(platform::Scene& scene) {
    FortuneWheelMesh* wheel = scene.FindObjectOfType<FortuneWheelMesh>();
    platform::Transform* group = wheel ? wheel->transform().parent() : nullptr;
    platform::Transform* root = group ? group->parent() : nullptr;
    if (!root || root->childCount() == 0) return BuildFortuneView(scene);
    SceneObject& chooseUI = root->GetChild(0).object();
    platform::Transform* first =
        chooseUI.transform().childCount() > 0 ? &chooseUI.transform().GetChild(0) : nullptr;
    return {.root = root->object(),
            .chooseUI = chooseUI,
            .floorChoice = first ? first->object().GetComponent<MaterialHolder>() : nullptr,
            .wheelGroup = group->object(),
            .wheel = *wheel,
            .chooser = wheel->chooser,
            .spinButton = wheel->spinButton};
}

MaterialHolder& AddFloorChoice(const FortuneView& view, const std::string& name) {
    MaterialHolder& holder = BuildChoice(*view.chooseUI, name);
    PutOnLayer(holder.object(), view.root->layer());
    holder.object().SetActive(false);
    return holder;
}

} // namespace renovation
