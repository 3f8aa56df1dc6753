/*
 * Fills an empty scene in dependency order: first the manager objects, then the garden and what is
 * played in it, and last the director that picks the visible stage. The builders find each other's
 * objects by path or through the returned GardenStage, so their calls can't be reordered freely.
 */
#include "content/scenes/GameScene.h"

#include "_Behavioral/AITransformPointRefferer.h"
#include "_Managers/CLEventManager.h"
#include "_Managers/ConstantContainer.h"
#include "_Managers/GameManager.h"
#include "_Managers/LevelManager.h"
#include "_Managers/PreferenceManager.h"
#include "_Managers/SDKManager.h"
#include "_Managers/SceneSystem.h"
#include "_Managers/StoreManager.h"
#include "_Statics/HapticManager.h"
#include "content/audio/GameSounds.h"
#include "content/hud/HudCanvas.h"
#include "content/levels/HouseLevels.h"
#include "content/merge/MergeGrid.h"
#include "content/scenes/ChapterDirector.h"
#include "content/scenes/GardenPlay.h"
#include "content/scenes/GardenScenery.h"
#include "content/scenes/GardenStage.h"
#include "content/stations/Stations.h"
#include "platform/core/Scene.h"

void BuildGameScene(platform::Scene& scene) {
    scene.CreateObject("SceneSystem").AddComponent<SceneSystem>().sceneType = SceneTypes::Game;
    scene.CreateObject("GameManager").AddComponent<GameManager>();
    scene.CreateObject("SDKManager").AddComponent<SDKManager>();
    scene.CreateObject("PreferenceManager").AddComponent<PreferenceManager>();
    scene.CreateObject("ConstantContainer").AddComponent<ConstantContainer>();
    scene.CreateObject("HapticManager").AddComponent<HapticManager>().hapticOpen = true;
    scene.CreateObject("CLEventManager").AddComponent<CLEventManager>();
    scene.CreateObject("StoreManager").AddComponent<StoreManager>();

    auto& levelCanvas = scene.CreateObject("LevelCanvas");
    auto& levels = scene.CreateObject("LevelManager").AddComponent<LevelManager>();
    levels.levelItems = HouseLevelItems();
    levels.levelCanvas = &levelCanvas.transform();

    // Must come before the stage and play builders: the stage looks up "Garden/GateWingLeft" and
    // "Garden/GateWingRight" for its first exit gate, and without "Main Camera" no follow camera
    // is set up.
    BuildGardenScenery(scene);
    BuildStations(scene);
    const GardenStage stage = BuildGardenStage(scene);
    BuildGardenPlay(scene, stage);
    BuildHud(scene);
    BuildGameSounds(scene);
    BuildMergeGrid(scene);
    // Last, so that every stage and the stats are there when it picks the stage to show.
    auto& director = scene.CreateObject("ChapterDirector").AddComponent<ChapterDirector>();
    // Group 0 is the entry's empty one, so a "CurrentLevel" of 2 indexes the Meadow's waypoints
    // directly.
    director.waypointGroups = stage.waypointGroups;
    // BuildGardenStage creates this registry; with a null reference, ShowStage would switch stages
    // but leave the workers' tour unchanged.
    director.pointRefferer = platform::FindObjectOfType<AITransformPointRefferer>();
}
