/*
 * Asking for the material is also what counts the slot: each GetMaterial call first runs
 * CountFloor.
 */
#include "_Behavioral/ObjectSpectations.h"

#include "_Behavioral/FloorCounter.h"
#include "platform/render/Material.h"

std::shared_ptr<platform::Material> ObjectSpectations::GetMaterial() {
    CommunicateWithParent();
    return mat;
}

void ObjectSpectations::CommunicateWithParent() {
    if (FloorCounter* counter = floorCounter.get()) counter->CountFloor();
}
