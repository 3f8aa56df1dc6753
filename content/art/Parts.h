#pragma once
// The building blocks of the generated art: primitives placed under a parent, and empty
// groups that hold them.

#include "platform/core/Math.h"
#include "platform/render/Primitives.h"

namespace platform {
class SceneObject;
class Transform;
} // namespace platform

namespace art {

/// A primitive under `parent` at local `at`, scaled by `scale` and turned by `euler`
/// (degrees), in a flat `color`; decoration only, without a collider.
platform::SceneObject& Part(platform::PrimitiveType type, const char* name, platform::Color color,
                            platform::Transform& parent, platform::Vector3 at, platform::Vector3 scale,
                            platform::Vector3 euler = {0, 0, 0});
/// The same with the primitive's collider: something the character bumps into.
platform::SceneObject& SolidPart(platform::PrimitiveType type, const char* name, platform::Color color,
                                 platform::Transform& parent, platform::Vector3 at, platform::Vector3 scale);
/// The same drawn see-through in `color` (its alpha the opacity): markers and outlines over
/// what lies under them; without a collider.
platform::SceneObject& SeeThroughPart(platform::PrimitiveType type, const char* name, platform::Color color,
                                      platform::Transform& parent, platform::Vector3 at,
                                      platform::Vector3 scale);
/// An empty object under `parent` at local `at`.
platform::SceneObject& Group(platform::Transform& parent, const char* name, platform::Vector3 at);

} // namespace art
