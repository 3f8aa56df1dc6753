/*
 * Counts hammer blows on a piece of junk and swaps its intact model for loose pieces once enough
 * have landed. Each blow runs a scale pulse and the dust, then checks the count; the breaking blow
 * also switches the models and starts a delayed routine that freezes the pieces. Parts are found
 * by child index on each use, so the order of the children matters.
 */
#include "_Behavioral/DestructableObject.h"

#include <string>

#include "_Behavioral/CharacterController.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tween.h"

namespace {
constexpr int kIntact = 0;
constexpr int kPieces = 1;
constexpr int kHiddenAtBreak = 2;
constexpr int kDust = 3;
constexpr float kPulse = 0.25f;
constexpr float kPulseTime = 0.15f;
constexpr float kSettleDelay = 1.0f;

platform::SceneObject* Child(platform::Transform& t, int index) {
    return index < t.childCount() ? &t.GetChild(index).object() : nullptr;
}
} // namespace

void DestructableObject::HitObject() {
    ++hitCount;
    platform::Ref<platform::SceneObject> self = object();
    const float grown = transform().localScale().x + kPulse;
    // Targets are absolute sizes: from scale 1 the object grows to 1.25, and the completion takes
    // 0.25 off again. The callback holds a reference instead of `this`, so it does nothing if the
    // object is gone by then.
    platform::Tween::Scale(transform(), grown, kPulseTime).OnComplete([self] {
        if (platform::SceneObject* o = self.get())
            platform::Tween::Scale(o->transform(), o->transform().localScale().x - kPulse, kPulseTime);
    });
    if (platform::SceneObject* dust = Child(transform(), kDust)) {
        if (auto* particles = dust->GetComponent<platform::ParticleSystem>()) particles->Play();
    }
    if (hitCount >= kBreakingHit) Break();
}

void DestructableObject::Break() {
    if (auto* trigger = GetComponent<platform::BoxCollider>()) trigger->SetEnabled(false);
    if (auto* character = platform::FindObjectOfType<CharacterController>()) character->ResetOnHit();
    platform::SceneObject* intact = Child(transform(), kIntact);
    platform::SceneObject* pieces = Child(transform(), kPieces);
    if (!intact || !pieces) {
        platform::Log::Error(object().Path() +
                             ": a destructible needs its intact model (child 0) and its pieces (child 1)");
    }
    if (platform::SceneObject* hidden = Child(transform(), kHiddenAtBreak)) hidden->SetActive(false);
    if (intact) intact->SetActive(false);
    if (pieces) pieces->SetActive(true);
    StartRoutine(SettlePieces());
}

platform::Routine DestructableObject::SettlePieces() {
    co_await platform::Wait(kSettleDelay);
    platform::SceneObject* pieces = Child(transform(), kPieces);
    // Looked up afresh after the wait, since the children may have changed meanwhile.
    if (!pieces) co_return;
    const platform::Transform& t = pieces->transform();
    for (int i = 0; i < t.childCount(); ++i) {
        platform::SceneObject& piece = t.GetChild(i).object();
        // Kinematic comes with the trigger switch: a trigger no longer rests on the ground, so a
        // piece still under gravity would fall through it.
        if (auto* body = piece.GetComponent<platform::Rigidbody>()) body->SetKinematic(true);
        if (auto* collider = piece.GetComponent<platform::Collider>()) collider->SetTrigger(true);
    }
}
