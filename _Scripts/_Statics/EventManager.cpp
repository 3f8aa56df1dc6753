/*
 * Passes each start, end or outcome call on to its static event, which can also be reached by name
 * through a table, and offers one call to empty them all between runs.
 */
#include "_Statics/EventManager.h"

#include "platform/core/Math.h"
#include "platform/core/Transform.h"

void EventManager::SceneStartEvent() { OnSceneStart.Invoke(); }
void EventManager::GameStartEvent() { OnGameStart.Invoke(); }
void EventManager::WinEvent() { OnWin.Invoke(); }
void EventManager::LoseEvent() { OnLose.Invoke(); }
void EventManager::SceneEndEvent() { OnSceneEnd.Invoke(); }

bool EventManager::RaiseByName(std::string_view name) {
    struct Entry {
        std::string_view eventName;
        std::string_view raiseName;
        platform::Event& event;
    };
    // Rows refer to the shared events and do not copy them, so Invoke reaches the real handlers.
    // An event without a row here cannot be raised by name.
    const Entry entries[] = {
        {"OnSceneStart", "SceneStartEvent", OnSceneStart},
        {"OnGameStart", "GameStartEvent", OnGameStart},
        {"OnWin", "WinEvent", OnWin},
        {"OnLose", "LoseEvent", OnLose},
        {"OnSceneEnd", "SceneEndEvent", OnSceneEnd},
    };
    for (const Entry& e : entries) {
        if (name == e.eventName || name == e.raiseName) {
            e.event.Invoke();
            return true;
        }
    }
    return false;
}

// Position is set in world space but rotation relative to the parent, so under a turned parent the
// object stays turned.
void EventManager::ResetTransform(platform::Transform& transform) {
    transform.SetPosition(platform::Math::Zero);
    transform.SetLocalRotation(platform::Math::Identity());
}

void EventManager::ClearAll() noexcept {
    OnSceneStart.Clear();
    OnGameStart.Clear();
    OnWin.Clear();
    OnLose.Clear();
    OnSceneEnd.Clear();
}
