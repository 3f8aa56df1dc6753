#include "_Behavioral/DoorStopper.h"

#include <cmath>

#include "_Managers/AudioManager.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"

namespace {
// Within this angle of closed the door counts as shut.
constexpr float kClosedWithin = 1;
} // namespace

void DoorStopper::Start() {
    if (!hingeJoint) hingeJoint = GetComponent<platform::HingeJoint>();
}

void DoorStopper::OnCollisionEnter(platform::Collision& collision) {
    if (isHit || !collision.object().CompareTag("Player")) return;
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
    if (std::abs(angle) > kClosedWithin) {
        hasOpened_ = true;
        hinge->SetMotor({.force = returnSpeed, .targetVelocity = -angle, .freeSpin = false});
        hinge->SetUseMotor(true);
    } else if (hasOpened_) {
        hinge->SetUseMotor(false);
        isHit = false;
        if (auto* body = GetComponent<platform::Rigidbody>()) body->SetVelocity({0, 0, 0});
    }
}
