#pragma once
// MoverTurn: spins its object in place while the player holds the screen — the mowing blade
// turns only while the character is being steered. The stats set `speed` from the blade power.

#include "platform/core/Component.h"

class MoverTurn : public platform::Component {
public:
    /// Degrees per second.
    float speed = 0;
    /// Spin about the object's forward axis.
    bool yDirection = false;
    /// Spin about the object's up axis (when `yDirection` is not set); neither: its right axis.
    bool zDirection = false;

    /// While the primary pointer is held, turns by speed × frame time about the chosen axis,
    /// around the object's own position.
    void Update() override;
};
