#pragma once
// Template: a named builder of an object tree, what designers would author as a reusable
// object. Instantiate builds it, places it and wakes it; the instance is named after it.

#include <functional>
#include <string>

#include "platform/core/Math.h"

namespace platform {

class SceneObject;
class Transform;

struct Template {
    std::string name;
    /// Fills in the root (components, children, designer values); runs inside a build scope,
    /// so nothing wakes before the whole tree exists.
    std::function<void(SceneObject& root)> build;
};

/// Builds `original` in the active scene under `parent` (null: a root) at world `position`
/// and `rotation`, then wakes it.
SceneObject& Instantiate(const Template& original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent = nullptr);
/// Builds `original` under `parent` with the placement its builder gave it, then wakes it.
SceneObject& Instantiate(const Template& original, Transform* parent = nullptr);

} // namespace platform
