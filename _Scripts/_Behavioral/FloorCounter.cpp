/*
 * Compares the two counts whenever a "Mower" collider leaves; equal counts, even 0 and 0, swap the
 * floors.
 */
#include "_Behavioral/FloorCounter.h"

#include "platform/physics/Collider.h"

void FloorCounter::OpenFloor() {
    if (floorCount != currentFloorCount) return;
    platform::SetActive(floorParent, false);
    platform::SetActive(floorToOpen, true);
}

void FloorCounter::OnTriggerExit(platform::Collider& other) {
    if (other.object().CompareTag("Mower")) OpenFloor();
}
