/*
 * Enabling a light adds it to detail::RenderRegistry and disabling removes it; allLights returns
 * that registry's own list by reference, not a copy.
 */
#include "platform/render/Light.h"

#include "platform/core/Transform.h"
#include "platform/render/detail/RenderRegistry.h"

namespace platform {

Vector3 Light::direction() const { return transform().forward(); }
const std::vector<Light*>& Light::allLights() noexcept { return detail::RenderRegistry::lights(); }
void Light::OnEnable() { detail::RenderRegistry::Add(*this); }
void Light::OnDisable() { detail::RenderRegistry::Remove(*this); }

} // namespace platform
