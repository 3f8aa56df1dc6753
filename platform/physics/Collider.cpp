/*
 * Ties a component's enabled state and lifetime to its place in the physics world. Setters don't
 * touch Bullet; they leave a flag in the shared state for the world's next sync.
 */
#include "platform/physics/Collider.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/PhysicsState.h"

namespace platform {

namespace {
std::uint64_t nextColliderSerial = 0;
} // namespace

Collider::Collider(const Vector3& center, bool isTrigger, bool enabled)
    : center_(center), isTrigger_(isTrigger),
      state_(std::make_unique<detail::ColliderState>(*this, nextColliderSerial++)) {
    SetEnabled(enabled);
}

Collider::~Collider() {
    // The derived part is already destroyed here, so nothing on this path may call
    // DescribeShape(). A null world_ means the collider has already left.
    if (world_) world_->Unregister(*this, true);
}

void Collider::SetTrigger(bool isTrigger) {
    if (isTrigger_ == isTrigger) return;
    isTrigger_ = isTrigger;
    state_->dirty = true;
}

void Collider::SetCenter(const Vector3& center) {
    center_ = center;
    state_->shapeDirty = true;
}

void Collider::ShapeChanged() noexcept { state_->shapeDirty = true; }

Rigidbody* Collider::attachedRigidbody() const {
    // Starts at the collider's own object, so a body there wins over one above. A disabled body is
    // passed over and the search goes on upward.
    for (const Transform* t = &transform(); t; t = t->parent()) {
        for (const auto& component : t->object().components()) {
            auto* body = dynamic_cast<Rigidbody*>(component.get());
            if (body && body->enabled()) return body;
        }
    }
    return nullptr;
}

void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Register(*this);
}

void Collider::OnDisable() {
    // Going down with its object (or the scene) is silent; switched off or deactivated, the
    // collider owes exits to the sides that heard its enter.
    if (world_) world_->Unregister(*this, object().isDestroyQueued());
}

} // namespace platform
