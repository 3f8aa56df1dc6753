/*
 * Reaches the other side's object and transform through the collider reference, storing neither
 * itself.
 */
#include "platform/physics/Collision.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"

namespace platform {

SceneObject& Collision::object() const { return collider->object(); }
Transform& Collision::transform() const { return collider->transform(); }

} // namespace platform
