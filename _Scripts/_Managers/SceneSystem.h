#pragma once
// SceneSystem: one per scene. It knows what kind of scene it lives in and drives the scene
// flow: the logo scene waits for the publisher's SDK and goes on to the loading scene, the
// loading scene loads the game scene chosen from "GameLevel", a game scene announces its start
// and reloads a game scene whenever a stage ends (OnSceneEnd).

#include "SceneTypes.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

namespace platform {
class SceneObject;
}

class SceneSystem : public platform::Component {
public:
    /// The registered instance: the first living one (a later scene's takes over once the
    /// previous one was destroyed with its scene).
    static inline platform::Ref<SceneSystem> instance;

    /// The scene runs the onboarding tutorial.
    bool hasTutorial = false;
    /// The first tutorial stage (collect money, then go to the bank) is still running.
    bool isTutorial = false;
    /// Reloads go straight to the game scene asynchronously, with progress, instead of switching
    /// at the end of the frame.
    bool interstitialLoadingScene = false;
    /// Every load goes to build index 2.
    bool singleSceneGame = false;
    /// The scene's SDK object; kept for the designers, read by nothing.
    platform::Ref<platform::SceneObject> sdkManager;
    /// Progress of the running asynchronous load, 0..1.
    float loadingProgress = 0;
    /// The kind of the scene this instance lives in.
    SceneTypes sceneType = SceneTypes::None;

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    /// What the scene does before its first frame: a game scene raises OnSceneStart, the
    /// loading scene starts loading the game scene, the logo scene waits for the SDK.
    void SceneLoader();
    /// Starts LoadLoadingScene (the SDK is ready).
    void LoadLoadingSceneHalvane();
    /// Waits 1 s, then switches to build scene 1, the loading scene.
    platform::Routine LoadLoadingScene();
    /// Waits 0.1 s, then loads the game scene asynchronously, copying its progress into
    /// `loadingProgress` every frame until the switch.
    platform::Routine LoadGameScene();
    /// Build index of the game scene to load: 2 with `singleSceneGame`, else game levels 1, 2,
    /// 3 … cycle through build indices 2 … count−1; a stored level below 1 counts as 1.
    [[nodiscard]] int SceneToLoad() const;
    /// (Re)loads a game scene: asynchronously with `interstitialLoadingScene`, else at the end of
    /// this frame.
    void LoadLevel();
    /// OnSceneEnd handler: reloads a game scene.
    void RestartGame();
    /// Reloads a game scene.
    void SceneEndSceneSystem();
    /// A level gate was passed: ends the stage and starts the next one in one call
    /// (OnSceneEnd, then OnSceneStart), with the SDK manager's handlers moved to the end of
    /// both lists in between.
    void SDKDelayer();
    /// Adds (true) or removes (false) RestartGame as a handler of OnSceneEnd.
    void SetEvents(bool enable);
};
