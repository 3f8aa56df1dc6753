#include "_Behavioral/DoorStopper.h"

#include <algorithm>
#include <cmath>

#include "_Managers/AudioManager.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {
// Within this angle of closed the door counts as shut.
constexpr float kClosedWithin = 1;
// Closer than this to the leaf the character counts as leaning on it: the solver keeps bodies
// in contact a little apart.
constexpr float kTouching = 0.05f;

// How far a collider reaches sideways from its centre, in world units; boxes by their corners.
float Reach(const platform::Collider& c) {
    const platform::Vector3 scale = glm::abs(c.transform().lossyScale());
    const float wide = std::max(scale.x, scale.z);
    if (const auto* box = dynamic_cast<const platform::BoxCollider*>(&c)) {
        const platform::Vector3 size = box->size() * scale;
        return 0.5f * std::hypot(size.x, size.z);
    }
    if (const auto* ball = dynamic_cast<const platform::SphereCollider*>(&c)) return ball->radius() * wide;
    if (const auto* capsule = dynamic_cast<const platform::CapsuleCollider*>(&c)) {
        const float lying =
            capsule->direction() == platform::CapsuleDirection::Y ? 0 : capsule->height() * 0.5f;
        return std::max(capsule->radius(), lying) * wide;
    }
    return 0;
}
} // namespace

void DoorStopper::Start() {
    if (!hingeJoint) hingeJoint = GetComponent<platform::HingeJoint>();
}

void DoorStopper::OnCollisionEnter(platform::Collision& collision) {
    const platform::SceneObject& other = collision.object();
    if (other.CompareTag("Player") || other.CompareTag("Mower")) {
        if (platform::Rigidbody* body = collision.rigidbody.get()) pusher_ = body;
    }
    if (isHit || !other.CompareTag("Player")) return;
    if (auto* body = GetComponent<platform::Rigidbody>()) body->SetKinematic(false);
    isHit = true;
    hasOpened_ = false;
    if (AudioManager* audio = AudioManager::instance.get()) audio->PlayDoorAudio();
}

void DoorStopper::Update() {
    platform::HingeJoint* hinge = hingeJoint.get();
    if (!hinge) return;
    const float angle = hinge->angle();
    if (!isHit) {
        // Once swung the door stays free, so anything may push it open again without a bump of
        // the feet being heard (the character's box, its feet already touching it as it came to
        // rest): a door standing open is driven back all the same, only without the creak.
        const auto* body = GetComponent<platform::Rigidbody>();
        if (!body || body->isKinematic() || std::abs(angle) <= kClosedWithin) return;
        isHit = true;
    }
    const bool leaning = Leaning();
    if (std::abs(angle) > kClosedWithin) {
        hasOpened_ = true;
        hinge->SetMotor({.force = returnSpeed, .targetVelocity = -angle, .freeSpin = false});
        hinge->SetUseMotor(!leaning);
    } else if (leaning) {
        hinge->SetUseMotor(false);
    } else if (hasOpened_) {
        hinge->SetUseMotor(false);
        isHit = false;
        if (auto* body = GetComponent<platform::Rigidbody>()) body->SetVelocity({0, 0, 0});
    }
}

bool DoorStopper::Leaning() const {
    const platform::Rigidbody* body = pusher_.get();
    const auto* leaf = GetComponent<platform::BoxCollider>();
    if (!body || !leaf || !body->object().activeInHierarchy()) return false;
    const platform::Transform& door = transform();
    const platform::Vector3 low = leaf->center() - leaf->size() * 0.5f,
                            high = leaf->center() + leaf->size() * 0.5f;
    for (const platform::Collider* c : body->object().GetComponentsInChildren<platform::Collider>()) {
        if (!c->enabled() || c->isTrigger() || c->attachedRigidbody() != body) continue;
        const platform::Vector3 centre = c->transform().TransformPoint(c->center());
        const platform::Vector3 nearest =
            door.TransformPoint(glm::clamp(door.InverseTransformPoint(centre), low, high));
        const float apart = std::hypot(centre.x - nearest.x, centre.z - nearest.z);
        if (apart <= Reach(*c) + kTouching) return true;
    }
    return false;
}
