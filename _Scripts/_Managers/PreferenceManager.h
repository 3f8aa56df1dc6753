#pragma once
// PreferenceManager: the level counters in the preference store, reached through the scene's
// instance.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class PreferenceManager : public platform::Component {
public:
    /// The registered instance: the first living one.
    static inline platform::Ref<PreferenceManager> instance;

    void Awake() override;

    /// The house level: the entry "GameLevel", default 1. (Named after the current level for
    /// historical reasons; the garden counter "CurrentLevel" is another entry.)
    [[nodiscard]] int CurrentLevel() const;
    /// Writes `targetValue` to "GameLevel".
    void SetCurrentLevel(int targetValue);
    /// Stages played so far: the entry "EventLevel", default 1.
    [[nodiscard]] int GetEventLevel() const;
    /// Adds 1 to "EventLevel" (from its default 1).
    void SetEventLevel();
};
