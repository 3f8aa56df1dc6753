#pragma once
// StoreManager: keeps its own object pinned to the world origin, unrotated, every frame.

#include "platform/core/Component.h"

class StoreManager : public platform::Component {
public:
    /// Puts this object back at the origin with its local rotation cleared.
    void Update() override;
};
