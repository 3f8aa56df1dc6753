#pragma once
// RenderSettings: lighting that belongs to the scene rather than to one light.

#include "platform/core/Math.h"

namespace platform {

class RenderSettings {
public:
    /// Light that reaches every surface from all sides, added to the directional lights.
    static inline Color ambientLight{0.42f, 0.45f, 0.5f, 1};
};

} // namespace platform
