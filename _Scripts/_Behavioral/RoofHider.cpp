#include "_Behavioral/RoofHider.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"

namespace {
// The character's own solid box. The mower, tagged the same, is a trigger that reaches through
// the closed house's front wall while the lawn is mowed: it must not open the rooms to view.
bool IsWorkingBox(const platform::Collider& other) {
    return !other.isTrigger() && other.object().CompareTag("Mower");
}
} // namespace

void RoofHider::OnTriggerEnter(platform::Collider& other) {
    if (IsWorkingBox(other)) platform::SetActive(roof, false);
}

void RoofHider::OnTriggerExit(platform::Collider& other) {
    if (IsWorkingBox(other)) platform::SetActive(roof, true);
}
