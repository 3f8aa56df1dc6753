/*
 * Counts the tagged colliders inside and switches the target only as the count leaves or returns
 * to 0, so one of two leaving doesn't turn it off.
 */
#include "content/props/TriggerSwitch.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"

void TriggerSwitch::Start() {
    if (target && inside_ == 0) target->SetEnabled(false);
}

void TriggerSwitch::OnTriggerEnter(platform::Collider& other) {
    if (!other.object().CompareTag(tag)) return;
    if (++inside_ == 1 && target) target->SetEnabled(true);
}

void TriggerSwitch::OnTriggerExit(platform::Collider& other) {
    if (!other.object().CompareTag(tag) || inside_ == 0) return;
    if (--inside_ == 0 && target) target->SetEnabled(false);
}
