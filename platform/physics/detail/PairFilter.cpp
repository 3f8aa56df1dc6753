/*
 * Reduces two broad-phase proxies to body, trigger flag and layer, then applies the pair rules to
 * them; body, trigger and dynamic are the values of the last sync, while the layer is read live
 * from the scene object.
 */
#include "platform/physics/detail/PairFilter.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/PhysicsState.h"

namespace platform::detail {

namespace {
struct Side {
    const BodyState* body = nullptr;
    bool trigger = false;
    int layer = 0;
};

Side SideOf(const btBroadphaseProxy* proxy) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const auto* p = static_cast<const Proxy*>(object->getUserPointer());
    // Without a user pointer the defaults apply, a bodiless solid on layer 0, which pairs only
    // with a dynamic body or a trigger that has one.
    if (!p) return {};
    if (p->collider) return {p->collider->body, p->collider->trigger, p->collider->owner.object().layer()};
    return {p->body, false, p->body->owner.object().layer()};
}
} // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    const Side a = SideOf(proxy0);
    const Side b = SideOf(proxy1);
    if (a.body && a.body == b.body) return false;
    if (!Layers::Collide(a.layer, b.layer)) return false;
    if (a.trigger || b.trigger) return a.body || b.body;
    return (a.body && a.body->dynamic) || (b.body && b.body->dynamic);
}

} // namespace platform::detail
