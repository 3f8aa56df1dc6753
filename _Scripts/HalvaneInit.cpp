#include "HalvaneInit.h"

#include "_Managers/SceneSystem.h"
#include "platform/core/Ref.h"
#include "platform/sdk/PublisherSdk.h"

void HalvaneInit::Awake() {
    // The SDK keeps its listener past this scene; the Ref makes a late report do nothing.
    platform::PublisherSdk::SetReadyListener([self = platform::Ref<HalvaneInit>(this)] {
        if (HalvaneInit* init = self.get()) {
            platform::RunGuarded(*init, "OnHalvaneReady", [init] { init->OnHalvaneReady(); });
        }
    });
    platform::PublisherSdk::Initialize();
}

void HalvaneInit::OnHalvaneReady() {
    if (SceneSystem* system = SceneSystem::instance.get()) system->LoadLoadingSceneHalvane();
}
