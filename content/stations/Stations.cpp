#include "content/stations/Stations.h"

#include "_Behavioral/Upgrades/CharacterUpgrade.h"
#include "_Behavioral/Upgrades/HireWorker.h"
#include "_Behavioral/Upgrades/MarketBehavior.h"
#include "content/art/Parts.h"
#include "content/hud/HudArt.h"
#include "content/props/Helpers.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIRect.h"

using art::Group;
using art::Part;
using art::SolidPart;
using platform::Color;
using platform::PrimitiveType;
using platform::SceneObject;
using platform::Transform;
using platform::UIRect;
using platform::Vector3;

namespace {

// East of the lawn's side path and north of the meadow, four units apart: the zones never
// touch, so one dwell counter only ever serves one station.
constexpr float kStationsX = 3.5f;
constexpr float kFirstStationZ = 14.5f;
constexpr float kStationStep = 4;
// West of the gate path, its stand against the fence: the way along the fence stays free.
const Vector3 kMarketAt{-13.6f, 0, -8.3f};
constexpr float kZoneSize = 2.2f;
constexpr float kRingRadius = 1.25f;
// The ring's canvas size: enough pixels for a smooth sweep, scaled down to the ring's width.
constexpr float kRingPixels = 250;
// Where the band starts, as a share of the ring's radius.
constexpr float kRingInner = 0.74f;

constexpr Color kPadColour{0.93f, 0.90f, 0.82f, 1};
constexpr Color kPost{0.55f, 0.40f, 0.25f, 1};
constexpr Color kWhite{0.98f, 0.98f, 0.96f, 1};
constexpr Color kGold{0.98f, 0.80f, 0.20f, 1};
constexpr Color kDark{0.22f, 0.22f, 0.26f, 1};

SceneObject& Zone(SceneObject& station) {
    auto& zone = station.AddChild("Zone");
    zone.SetTag("BaseElement");
    zone.AddComponent<platform::BoxCollider>(
        {.center = {0, 1, 0}, .size = {kZoneSize, 2, kZoneSize}, .isTrigger = true});
    return zone;
}

// The ring the dwell drives, lying on the ground: a world canvas at child 1 whose images
// (track, glow, fill) are the children of its child 0. The fill sweeps round from the ring's
// north side as the character stays; the pad under it keeps the ring readable on the grass.
void Ring(SceneObject& station, Color colour) {
    auto& canvas = station.AddChild("Ring");
    canvas.AddComponent<platform::Canvas>({.referenceResolution = {kRingPixels, kRingPixels},
                                           .renderMode = platform::CanvasRenderMode::WorldSpace});
    canvas.transform().SetLocalPosition({0, 0.04f, 0}); // above the pad, so depth never hides it
    canvas.transform().SetLocalRotation(platform::Math::Euler(90, 0, 0));
    canvas.transform().SetLocalScale(Vector3(kRingRadius * 2 / kRingPixels));
    auto& images = UIRect::CreateChild(canvas, "Images", {.fillParent = true}).object();
    const platform::Sprite band = hud::RingBand(kRingInner);
    UIRect::CreateChild(images, "Track", {.fillParent = true})
        .object()
        .AddComponent<platform::Image>({.color = {1, 1, 1, 0.55f}, .sprite = band, .raycastTarget = false});
    UIRect::CreateChild(images, "Glow", {.fillParent = true})
        .object()
        .AddComponent<platform::Image>({.color = {colour.r, colour.g, colour.b, 0.18f},
                                        .sprite = hud::RingBand(0),
                                        .raycastTarget = false});
    UIRect::CreateChild(images, "Fill", {.fillParent = true})
        .object()
        .AddComponent<platform::Image>({.color = colour,
                                        .sprite = band,
                                        .fillAmount = 0,
                                        .fillMethod = platform::FillMethod::Radial360,
                                        .fillOrigin = 2,
                                        .raycastTarget = false});

    auto& pad = Group(station.transform(), "Pad", {0, 0, 0});
    Part(PrimitiveType::Cylinder, "Base", kPadColour, pad.transform(), {0, 0.015f, 0},
         {kRingRadius * 2 + 0.5f, 0.015f, kRingRadius * 2 + 0.5f});
}

// A board on two posts beside the ring, turned to the camera, which looks up the garden.
Transform& Sign(SceneObject& station, Color board) {
    auto& sign = Group(station.transform(), "Sign", {kZoneSize * 0.5f + 0.9f, 0, 0.6f});
    for (float x : {-0.7f, 0.7f})
        SolidPart(PrimitiveType::Cube, "Post", kPost, sign.transform(), {x, 0.9f, 0}, {0.14f, 1.8f, 0.14f});
    Part(PrimitiveType::Cube, "Board", board, sign.transform(), {0, 2.0f, 0}, {1.9f, 1.3f, 0.12f});
    auto& face = Group(sign.transform(), "Picture", {0, 2.0f, -0.08f});
    return face.transform();
}

CharacterUpgrade& Station(platform::Scene& scene, const char* name, int slot, Color colour,
                          SceneObject*& root) {
    root = &scene.CreateObject(name);
    root->transform().SetPosition({kStationsX, 0, kFirstStationZ + kStationStep * static_cast<float>(slot)});
    auto& zone = Zone(*root);
    Ring(*root, colour);
    return zone.AddComponent<CharacterUpgrade>();
}

void UpgradeStation(platform::Scene& scene) {
    SceneObject* root = nullptr;
    Station(scene, "UpgradeStation", 0, {0.30f, 0.75f, 0.35f, 1}, root);
    Transform& picture = Sign(*root, {0.25f, 0.62f, 0.30f, 1});
    Part(PrimitiveType::Cube, "Shaft", kWhite, picture, {0, -0.2f, 0}, {0.22f, 0.5f, 0.05f});
    Part(PrimitiveType::Cone, "Head", kWhite, picture, {0, 0.25f, 0}, {0.6f, 0.45f, 0.05f});
}

void Bank(platform::Scene& scene) {
    SceneObject* root = nullptr;
    CharacterUpgrade& bank = Station(scene, "Bank", 1, kGold, root);
    bank.isBank = true;
    // The vault the pile sinks into; what sinks below it is put away after the delivery.
    auto& lid = Group(bank.transform(), "VaultLid", {0, 0, 0});
    Part(PrimitiveType::Cube, "Opening", kDark, lid.transform(), {0, 0.03f, 0}, {1.3f, 0.04f, 1.3f});
    for (float side : {-1.0f, 1.0f}) {
        Part(PrimitiveType::Cube, "Rim", kGold, lid.transform(), {side * 0.7f, 0.08f, 0},
             {0.12f, 0.14f, 1.52f});
        Part(PrimitiveType::Cube, "Rim", kGold, lid.transform(), {0, 0.08f, side * 0.7f},
             {1.28f, 0.14f, 0.12f});
    }
    Transform& picture = Sign(*root, {0.85f, 0.65f, 0.15f, 1});
    // One big coin with a stamped rim.
    Part(PrimitiveType::Cylinder, "Coin", kGold, picture, {0, 0, -0.02f}, {0.95f, 0.04f, 0.95f}, {90, 0, 0});
    Part(PrimitiveType::Cylinder, "Stamp", {0.80f, 0.55f, 0.10f, 1}, picture, {0, 0, -0.05f},
         {0.65f, 0.02f, 0.65f}, {90, 0, 0});
    Part(PrimitiveType::Cylinder, "Face", kGold, picture, {0, 0, -0.065f}, {0.5f, 0.02f, 0.5f}, {90, 0, 0});
}

void WorkerStation(platform::Scene& scene) {
    SceneObject* root = nullptr;
    CharacterUpgrade& station = Station(scene, "WorkerStation", 2, {0.25f, 0.50f, 0.95f, 1}, root);
    station.isWorker = true;
    station.object().AddComponent<HireWorker>();
    station.john = WorkerFigure(0);
    station.sara = WorkerFigure(1);
    station.adam = WorkerFigure(2);
    Transform& picture = Sign(*root, {0.22f, 0.42f, 0.85f, 1});
    Part(PrimitiveType::Sphere, "Hat", {1.0f, 0.82f, 0.1f, 1}, picture, {0, -0.05f, 0}, {0.8f, 0.6f, 0.1f});
    Part(PrimitiveType::Cube, "Brim", {1.0f, 0.82f, 0.1f, 1}, picture, {0, -0.3f, 0}, {1.1f, 0.12f, 0.06f});
}

void ButterflyStation(platform::Scene& scene) {
    SceneObject* root = nullptr;
    CharacterUpgrade& station = Station(scene, "ButterflyStation", 3, {0.95f, 0.45f, 0.70f, 1}, root);
    station.isAnimal = true;
    station.greenButterfly = ButterflyFigure(0);
    station.goldButterfly = ButterflyFigure(1);
    station.pinkButterfly = ButterflyFigure(2);
    Transform& picture = Sign(*root, {0.85f, 0.35f, 0.60f, 1});
    for (float side : {-1.0f, 1.0f}) {
        Part(PrimitiveType::Sphere, "Wing", kWhite, picture, {side * 0.3f, 0.12f, 0}, {0.5f, 0.55f, 0.05f});
        Part(PrimitiveType::Sphere, "Wing", kWhite, picture, {side * 0.22f, -0.3f, 0}, {0.34f, 0.36f, 0.05f});
    }
    Part(PrimitiveType::Cube, "Body", kDark, picture, {0, -0.05f, -0.02f}, {0.08f, 0.8f, 0.05f});
}

// A stand with a striped awning on the zone's west side, facing the lawn, and the crate the
// sold bundles drop into.
void Market(platform::Scene& scene) {
    auto& root = scene.CreateObject("Market");
    root.transform().SetPosition(kMarketAt);
    auto& zone = Zone(root);
    zone.AddComponent<MarketBehavior>();
    auto& crate = Group(zone.transform(), "Crate", {-1.9f, 0.5f, 0});
    Ring(root, {0.95f, 0.45f, 0.25f, 1});
    auto& stand = Group(root.transform(), "Stand", {-1.9f, 0, 0});
    stand.transform().SetLocalEulerAngles({0, 90, 0});
    SolidPart(PrimitiveType::Cube, "Counter", {0.70f, 0.50f, 0.30f, 1}, stand.transform(), {0, 0.45f, -0.2f},
              {2.4f, 0.9f, 0.8f});
    Part(PrimitiveType::Cube, "CrateBox", {0.80f, 0.62f, 0.38f, 1}, crate.transform(), {0, 0.35f, 0},
         {0.7f, 0.3f, 0.9f});
    for (float x : {-1.1f, 1.1f})
        SolidPart(PrimitiveType::Cube, "Pole", kPost, stand.transform(), {x, 1.2f, -0.5f},
                  {0.1f, 2.4f, 0.1f});
    for (int i = 0; i < 6; ++i)
        Part(PrimitiveType::Cube, "Awning", i % 2 ? kWhite : Color{0.90f, 0.25f, 0.25f, 1}, stand.transform(),
             {-1.0f + 0.4f * static_cast<float>(i), 2.45f, -0.3f}, {0.4f, 0.08f, 1.2f}, {15, 0, 0});
}

} // namespace

void BuildStations(platform::Scene& scene) {
    UpgradeStation(scene);
    Bank(scene);
    WorkerStation(scene);
    ButterflyStation(scene);
    Market(scene);
}
