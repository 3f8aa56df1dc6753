#include "content/scenes/LoadingScene.h"

#include "_Managers/PreferenceManager.h"
#include "_Managers/SceneSystem.h"
#include "content/scenes/SplashScreen.h"
#include "platform/core/Scene.h"

void BuildLoadingScene(platform::Scene& scene) {
    auto& root = scene.CreateObject("SceneSystem");
    root.AddComponent<SceneSystem>().sceneType = SceneTypes::Loading;
    // The choice of the game scene reads the house level through the registered
    // PreferenceManager, and on a first run no game scene has registered one yet.
    scene.CreateObject("PreferenceManager").AddComponent<PreferenceManager>();
    BuildSplashScreen(scene, "loading the garden…");
}
