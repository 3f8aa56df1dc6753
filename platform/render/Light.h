#pragma once
// Light: a directional light shining along its object's forward axis, like the sun. The
// ambient part of the lighting is RenderSettings::ambientLight.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

struct LightDef {
    Color color{1.0f, 0.96f, 0.88f, 1};
    float intensity = 1;
};

class Light : public Component, public LightDef {
public:
    /// What AddComponent<Light>({...}) takes.
    using Definition = LightDef;

    /// A light with the default settings, or with `def`.
    Light() = default;
    explicit Light(const LightDef& def) : LightDef(def) {}

    /// The direction the light travels in world space (its object's forward).
    [[nodiscard]] Vector3 direction() const;
    /// Enabled lights on active objects, in the order they were enabled.
    [[nodiscard]] static const std::vector<Light*>& allLights() noexcept;

    /// Joins (OnEnable) or leaves (OnDisable) the lights of the frame; final so the list cannot be skipped.
    void OnEnable() final;
    void OnDisable() final;
};

} // namespace platform
