#pragma once
// RenderSettings: lighting that belongs to the scene rather than to one light, and how finely
// the 3D scene is drawn.

#include "platform/core/Math.h"

namespace platform {

class RenderSettings {
public:
    /// Light that reaches every surface from all sides, added to the directional lights.
    static inline Color ambientLight{0.42f, 0.45f, 0.5f, 1};

    /// The 3D scene is drawn at this share of the window's size (each side, 0.25..1) and
    /// stretched over the window with linear filtering; the UI is always drawn at full size.
    static inline float renderScale = 1;
    /// Lowers renderScale a step at a time while frames keep running over their budget (the
    /// target frame rate, or 60 frames a second without one); see RenderScaleGovernor.
    static inline bool autoRenderScale = true;
};

} // namespace platform
