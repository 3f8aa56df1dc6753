#pragma once
// SDKManager: the bridge from the stage events to the publisher's analytics. Every stage start
// and end composes the mission record from the event level; every stage end also raises the
// event level by one.

#include <map>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class SDKManager : public platform::Component {
public:
    /// The mission record: one entry, "missionName: N" → N padded to three digits.
    using MissionRecord = std::map<std::string, std::string>;

    /// The registered instance: the first living one.
    static inline platform::Ref<SDKManager> instance;

    /// A copy of the record the last handler composed, for inspection; the record itself is
    /// handed to nobody.
    MissionRecord lastMissionRecord;

    void Awake() override;
    void OnDisable() override;

    /// Adds (true) or removes (false) SceneStartSDKManager on OnSceneStart and
    /// SceneEndSDKManager on OnSceneEnd.
    void SetEvents(bool enable);
    /// OnSceneStart handler: composes the mission record from the event level.
    void SceneStartSDKManager();
    /// OnSceneEnd handler: the stage counts as won (WinSDKManager).
    void SceneEndSDKManager();
    /// Composes the mission record, then raises the event level by one.
    void WinSDKManager();
    /// Logs "Event Debug Level Fail Level_" and the game level in at least three digits.
    void FailSDKManager();
    /// Subscribes, then raises OnSceneStart.
    void StartEvents();
    /// Raises OnSceneEnd, then unsubscribes.
    void EndEvents();
    /// Writes `text` to the log.
    void TestFunction(const std::string& text);

    /// The record of `eventLevel`: key "missionName: 7", value "007".
    [[nodiscard]] static MissionRecord ComposeMissionRecord(int eventLevel);
};
