#pragma once
// HapticManager: whether vibration feedback is switched on for this scene. Nothing vibrates yet.

#include "platform/core/Component.h"

class HapticManager : public platform::Component {
public:
    /// Set in the scene.
    bool hapticOpen = false;
};
