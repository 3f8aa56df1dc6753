/*
 * Both lookups go through the collider reference on each call, so a stored hit yields null once
 * its collider is destroyed.
 */
#include "platform/physics/RaycastHit.h"

#include "platform/physics/Collider.h"

namespace platform {

Rigidbody* RaycastHit::rigidbody() const {
    const Collider* c = collider.get();
    return c ? c->attachedRigidbody() : nullptr;
}

Transform* RaycastHit::transform() const {
    const Collider* c = collider.get();
    return c ? &c->transform() : nullptr;
}

} // namespace platform
