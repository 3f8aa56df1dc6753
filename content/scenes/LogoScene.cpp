/*
 * Sets up one object carrying both start-up components, then adds the camera and canvas of the
 * shared splash screen.
 */
#include "content/scenes/LogoScene.h"

#include "HalvaneInit.h"
#include "_Managers/SceneSystem.h"
#include "content/scenes/SplashScreen.h"
#include "platform/core/Scene.h"

void BuildLogoScene(platform::Scene& scene) {
    auto& root = scene.CreateObject("Halvane");
    root.AddComponent<HalvaneInit>();
    root.AddComponent<SceneSystem>().sceneType = SceneTypes::Logo;
    BuildSplashScreen(scene, "mow, sell, renovate");
}
