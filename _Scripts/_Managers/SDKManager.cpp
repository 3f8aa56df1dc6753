/*
 * Follows the stage events and keeps the mission record of the stage last started or ended. A
 * stage end composes the record first and raises the event level second, so the next stage start
 * reads the raised number. The handlers use PreferenceManager's instance directly, so it must be
 * registered before a stage event is raised.
 */
#include "_Managers/SDKManager.h"

#include "_Managers/PreferenceManager.h"
#include "_Statics/EventManager.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

void SDKManager::Awake() {
    if (!instance) instance = this;
    SetEvents(true);
}

void SDKManager::OnDisable() { SetEvents(false); }

void SDKManager::SetEvents(bool enable) {
    if (enable) {
        EventManager::OnSceneStart.Add(this, &SDKManager::SceneStartSDKManager);
        EventManager::OnSceneEnd.Add(this, &SDKManager::SceneEndSDKManager);
    } else {
        EventManager::OnSceneStart.Remove(this, &SDKManager::SceneStartSDKManager);
        EventManager::OnSceneEnd.Remove(this, &SDKManager::SceneEndSDKManager);
    }
}

SDKManager::MissionRecord SDKManager::ComposeMissionRecord(int eventLevel) {
    return {{platform::Format::Fill("missionName: {0}", eventLevel),
             platform::Format::Fill("{0:D3}", eventLevel)}};
}

void SDKManager::SceneStartSDKManager() {
    lastMissionRecord = ComposeMissionRecord(PreferenceManager::instance->GetEventLevel());
}

void SDKManager::SceneEndSDKManager() { WinSDKManager(); }

void SDKManager::WinSDKManager() {
    PreferenceManager& preferences = *PreferenceManager::instance;
    // The order matters: at event level 7 the record says "007" and 8 is stored afterwards.
    lastMissionRecord = ComposeMissionRecord(preferences.GetEventLevel());
    preferences.SetEventLevel();
}

void SDKManager::FailSDKManager() {
    platform::Log::Debug("Event Debug Level Fail Level_" +
                         platform::Format::Fill("{0:D3}", PreferenceManager::instance->CurrentLevel()));
}

void SDKManager::StartEvents() {
    // Subscribing first lets this object's own start handler hear the event raised next.
    SetEvents(true);
    EventManager::SceneStartEvent();
}

void SDKManager::EndEvents() {
    EventManager::SceneEndEvent();
    SetEvents(false);
}

void SDKManager::TestFunction(const std::string& text) { platform::Log::Debug(text); }
