#pragma once
// EventManager: the static hub through which the game's parts learn that a scene or a game has
// started or ended. The events outlive scenes; every owner removes its handlers when it is
// disabled, and a handler whose owner is gone is skipped anyway.
//
//   OnSceneStart  raised when a game scene starts and again after a level gate
//   OnGameStart   the house level opens (the character on the first level, later the HUD)
//   OnWin/OnLose  the outcome of a stage (nothing in play raises them)
//   OnSceneEnd    a stage ends: a game scene is reloaded and the event level rises

#include <string_view>

#include "platform/core/Event.h"

namespace platform {
class Transform;
}

class EventManager {
public:
    static inline platform::Event OnSceneStart{"OnSceneStart"};
    static inline platform::Event OnGameStart{"OnGameStart"};
    static inline platform::Event OnWin{"OnWin"};
    static inline platform::Event OnLose{"OnLose"};
    static inline platform::Event OnSceneEnd{"OnSceneEnd"};

    /// Raises OnSceneStart: its handlers run now, in the order they were added.
    static void SceneStartEvent();
    /// Raises OnGameStart.
    static void GameStartEvent();
    /// Raises OnWin.
    static void WinEvent();
    /// Raises OnLose.
    static void LoseEvent();
    /// Raises OnSceneEnd.
    static void SceneEndEvent();

    /// Raises the event called `name` ("OnSceneEnd", or its raise operation "SceneEndEvent");
    /// false when no event has that name (the scenario runner's `raise`).
    static bool RaiseByName(std::string_view name);

    /// Puts the object of `transform` at the world origin with its local rotation cleared.
    static void ResetTransform(platform::Transform& transform);

    /// Removes every handler of all five events (tests: the events outlive engines).
    static void ClearAll() noexcept;
};
