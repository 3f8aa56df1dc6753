/*
 * Fills the scene list with the logo, the loading scene and two gardens that share one builder,
 * and registers the event hub's events with the scenario runner.
 */
#include "content/BuildList.h"

#include "_Statics/EventManager.h"
#include "content/scenes/GameScene.h"
#include "content/scenes/LoadingScene.h"
#include "content/scenes/LogoScene.h"
#include "platform/app/ScenarioRunner.h"
#include "platform/core/SceneList.h"

void AddBuildScenes(platform::SceneList& scenes) {
    scenes.Add("Logo", BuildLogoScene);
    scenes.Add("Loading", BuildLoadingScene);
    // Game levels 1, 2, 3 … cycle through the game scenes in this order.
    scenes.Add("Garden", BuildGameScene);
    scenes.Add("LakeGarden", BuildGameScene);
}

void RegisterScenarioEvents() {
    for (const char* name : {"OnSceneStart", "OnGameStart", "OnWin", "OnLose", "OnSceneEnd"}) {
        // The closure owns a std::string copy, so it outlives this loop's variables.
        platform::ScenarioRunner::RegisterEvent(
            name, [event = std::string(name)] { EventManager::RaiseByName(event); });
    }
}
