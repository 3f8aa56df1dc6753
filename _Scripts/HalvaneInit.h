#pragma once
// HalvaneInit: in the logo scene, starts the publisher's SDK and goes on to the loading scene
// once it reports ready.

#include "platform/core/Component.h"

class HalvaneInit : public platform::Component {
public:
    /// Registers OnHalvaneReady as the SDK's readiness listener, then initialises the SDK.
    void Awake() override;
    /// The SDK is ready: the scene's SceneSystem loads the loading scene 1 s later.
    void OnHalvaneReady();
};
