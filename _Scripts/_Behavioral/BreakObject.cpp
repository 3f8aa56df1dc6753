/*
 * Passes the animator's "Break" events on to whichever destructible is set at that moment; without
 * an animator nothing is registered.
 */
#include "_Behavioral/BreakObject.h"

#include "_Behavioral/DestructableObject.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"

void BreakObject::Awake() {
    if (auto* animator = GetComponent<platform::Animator>())
        animator->AddEventHandler("Break", *this, [this] { Break(); });
}

void BreakObject::Break() {
    if (DestructableObject* target = destructableObject.get()) target->HitObject();
}
