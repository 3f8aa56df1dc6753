#include "_Behavioral/RoofHider.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"

void RoofHider::OnTriggerEnter(platform::Collider& other) {
    if (other.object().CompareTag("Mower")) platform::SetActive(roof, false);
}

void RoofHider::OnTriggerExit(platform::Collider& other) {
    if (other.object().CompareTag("Mower")) platform::SetActive(roof, true);
}
