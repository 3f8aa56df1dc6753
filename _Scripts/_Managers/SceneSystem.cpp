#include "_Managers/SceneSystem.h"

#include <algorithm>

#include "_Managers/PreferenceManager.h"
#include "_Managers/SDKManager.h"
#include "_Statics/EventManager.h"
#include "platform/core/SceneList.h"
#include "platform/core/Time.h"

void SceneSystem::Awake() {
    if (!instance) instance = this;
    platform::Application::targetFrameRate = 60;
    platform::QualitySettings::vSyncCount = 0;
    SetEvents(true);
}

void SceneSystem::Start() { SceneLoader(); }

void SceneSystem::OnDisable() { SetEvents(false); }

void SceneSystem::SceneLoader() {
    switch (sceneType) {
    case SceneTypes::Game:
        EventManager::SceneStartEvent();
        break;
    case SceneTypes::Loading:
        StartRoutine(LoadGameScene());
        break;
    case SceneTypes::Logo:
    case SceneTypes::None:
        break; // the logo scene waits for the SDK's readiness
    }
}

void SceneSystem::LoadLoadingSceneHalvane() { StartRoutine(LoadLoadingScene()); }

platform::Routine SceneSystem::LoadLoadingScene() {
    co_await platform::Wait(1.0f);
    platform::SceneList::LoadScene(1);
}

platform::Routine SceneSystem::LoadGameScene() {
    co_await platform::Wait(0.1f);
    const auto operation = platform::SceneList::LoadSceneAsync(SceneToLoad());
    // The switch happens at the end of the frame the progress reaches 1, taking this routine
    // with the old scene; a load that never gets there keeps it waiting frame after frame.
    while (operation->progress() < 1.0f) {
        loadingProgress = operation->progress();
        co_await platform::EndOfFrame();
    }
}

int SceneSystem::SceneToLoad() const {
    if (singleSceneGame) return 2;
    // A damaged save may hold a level below 1: the remainder would then point at the loading
    // scene (or overflow at INT_MIN) and the player would never leave it. It counts as level 1.
    const int level = std::max(PreferenceManager::instance->CurrentLevel(), 1);
    const int gameScenes = platform::SceneList::sceneCount() - 2;
    // A build without a game scene after the logo and loading scenes has nothing to cycle
    // through (the remainder would divide by zero); the load of index 2 then says so.
    if (gameScenes <= 0) return 2;
    return 2 + (level - 1) % gameScenes;
}

void SceneSystem::LoadLevel() {
    if (interstitialLoadingScene) {
        StartRoutine(LoadGameScene());
    } else {
        platform::SceneList::LoadScene(SceneToLoad());
    }
}

void SceneSystem::RestartGame() { LoadLevel(); }

void SceneSystem::SceneEndSceneSystem() { LoadLevel(); }

void SceneSystem::SDKDelayer() {
    EventManager::SceneEndEvent();
    if (SDKManager* sdk = SDKManager::instance.get()) {
        sdk->SetEvents(false);
        sdk->SetEvents(true);
    }
    EventManager::SceneStartEvent();
}

void SceneSystem::SetEvents(bool enable) {
    if (enable) {
        EventManager::OnSceneEnd.Add(this, &SceneSystem::RestartGame);
    } else {
        EventManager::OnSceneEnd.Remove(this, &SceneSystem::RestartGame);
    }
}
