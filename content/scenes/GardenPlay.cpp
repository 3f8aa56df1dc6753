#include "content/scenes/GardenPlay.h"

#include "Garden/Scripts/TerrainGrassBend.h"
#include "_Behavioral/CharacterController.h"
#include "_Behavioral/FloatingJoystick.h"
#include "_Behavioral/PlayerStats.h"
#include "_Behavioral/Upgrades/CharacterUpgrade.h"
#include "content/art/GeneratedSprites.h"
#include "content/characters/CharacterTemplate.h"
#include "content/props/Helpers.h"
#include "content/scenes/GardenStage.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraRig.h"
#include "platform/render/VirtualCamera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIRect.h"

using platform::SceneObject;

namespace {

// The first run's stats and prices: a brisk walk, a bag of ten, and prices a few trips to
// the bank pay for (a load of eleven bundles is worth 275 to 550 coins): the first upgrade
// after the first trip, the first hire after about two.
void DesignerValues(PlayerStats& stats) {
    stats.characterSpeed = 8;
    stats.sawBladeSize = 1;
    // Degrees per second of the blade's spin, and a small edge against tough grass (/300).
    stats.sawBladePower = 540;
    stats.carryingCapacity = 10;
    stats.TotalCoin = 0;
    stats.TotalDiamond = 0;
    stats.characterSpeedIncreaseValue = 1.0f;
    stats.sawBladeSizeIncreaseValue = 0.15f;
    stats.sawBladePowerIncreaseValue = 60;
    stats.carryingCapacityIncreaseValue = 4;
    stats.characterSpeedCoinValue = 100;
    stats.sawBladeSizeCoinValue = 150;
    stats.sawBladePowerCoinValue = 100;
    stats.carryingCapacityCoinValue = 100;
    stats.greenButterflyDiamond = 2;
    stats.goldButterflyDiamond = 4;
    stats.pinkButterflyDiamond = 7;
    stats.johnMoney = 300;
    stats.saraMoney = 600;
    stats.adamMoney = 900;
    stats.upgradeWorkerCoinValue = 200;
    stats.workerSpeed = 1;
    // What comes back at a load: the butterflies bought and the workers hired.
    stats.greenButterfly = ButterflyFigure(0);
    stats.goldButterfly = ButterflyFigure(1);
    stats.pinkButterfly = ButterflyFigure(2);
    stats.worker = ReturningWorker();
}

// Behind and above the character, looking a little ahead of it, so the grass it walks into
// fills the portrait screen.
void FollowCamera(platform::Scene& scene, SceneObject& character) {
    auto* main = scene.FindPath("Main Camera");
    if (!main) return;
    auto& ahead = character.AddChild("CameraTarget");
    ahead.transform().SetLocalPosition({0, 0, 2.5f});
    auto& play = scene.CreateObject("PlayCam");
    play.AddComponent<platform::VirtualCamera>(
        platform::VirtualCamera::Definition{.follow = &character.transform(),
                                            .followOffset = {0, 12, -9},
                                            .lookAt = &ahead.transform(),
                                            .fieldOfView = 50});
    platform::Ref<platform::Camera> camera = main->GetComponent<platform::Camera>();
    main->AddComponent<platform::CameraRig>(platform::CameraRig::Definition{
        .defaultBlend = {.duration = 0.8f}, .applyFieldOfView = [camera](float fov) {
            if (camera) camera->fieldOfView = fov;
        }});
}

// The touch area covers the screen; the ring and the knob show up under the thumb.
void Joystick(platform::Scene& scene) {
    auto& canvas = scene.CreateObject("PlayCanvas");
    canvas.AddComponent<platform::Canvas>();
    auto& area = platform::UIRect::CreateChild(canvas, "Joystick", {.fillParent = true});
    auto& ring = platform::UIRect::CreateChild(area.object(), "Background", {.size = {300, 300}}, {0, -560});
    ring.object().AddComponent<platform::Image>(
        {.color = {1, 1, 1, 0.85f}, .sprite = art::Ring(), .raycastTarget = false});
    auto& knob = platform::UIRect::CreateChild(ring.object(), "Handle", {.size = {130, 130}});
    knob.object().AddComponent<platform::Image>(
        {.color = {1, 1, 1, 0.95f}, .sprite = art::Disc(), .raycastTarget = false});
    area.object().AddComponent<FloatingJoystick>(
        {.handleRange = 1, .deadZone = 0.05f, .background = &ring, .handle = &knob});
}

} // namespace

void BuildGardenPlay(platform::Scene& scene, const GardenStage& stage) {
    auto& statsObject = scene.CreateObject("PlayerStats");
    auto& stats = statsObject.AddComponent<PlayerStats>();
    DesignerValues(stats);
    for (platform::SceneObject* root : stage.stages)
        stats.environments.emplace_back(root);
    for (platform::Transform* anchor : stage.grassAnchors)
        stats.grassAreaHolders.emplace_back(anchor);
    if (stage.grassInteractionArea) stats.grassInteractionArea = stage.grassInteractionArea->transform();

    auto& character =
        platform::Instantiate(CharacterTemplate(stage.startPoint), stage.startPoint->transform().position(),
                              platform::Quaternion{1, 0, 0, 0});
    if (stage.meadow) {
        auto* bend = stage.meadow->transform().Find("Sensor");
        auto* probe = character.transform().Find("ModelHolder/Gear/LawnMower/TerrainProbe");
        if (bend && probe) bend->object().GetComponent<TerrainGrassBend>()->mower = probe;
    }
    // The HUD's butterfly buttons buy through the butterfly station the character knows.
    if (auto* zone = scene.FindPath("ButterflyStation/Zone"))
        character.GetComponent<CharacterController>()->animalZone = zone->GetComponent<CharacterUpgrade>();
    FollowCamera(scene, character);
    Joystick(scene);
}
