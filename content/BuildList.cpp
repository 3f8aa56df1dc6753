#include "content/BuildList.h"

#include "content/scenes/GameScene.h"
#include "content/scenes/LoadingScene.h"
#include "content/scenes/LogoScene.h"
#include "platform/core/SceneList.h"

void AddBuildScenes(platform::SceneList& scenes) {
    scenes.Add("Logo", BuildLogoScene);
    scenes.Add("Loading", BuildLoadingScene);
    // Game levels 1, 2, 3 … cycle through the game scenes in this order.
    scenes.Add("Garden", BuildGameScene);
    scenes.Add("LakeGarden", BuildGameScene);
}
