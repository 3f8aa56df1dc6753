#include "_Behavioral/RoomWallTransparent.h"

#include "_Behavioral/FloorCounter.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"

namespace {
// The character's own solid box. The mower, tagged the same, is a trigger that reaches through
// the closed house's front wall while the lawn is mowed: it must not open the rooms to view.
bool IsWorkingBox(const platform::Collider& other) {
    return !other.isTrigger() && other.object().CompareTag("Mower");
}
} // namespace
#include "platform/render/MeshRenderer.h"

void RoomWallTransparent::OnTriggerEnter(platform::Collider& other) {
    if (!IsWorkingBox(other)) return;
    SetWalls(transparentMat);
}

void RoomWallTransparent::OnTriggerExit(platform::Collider& other) {
    if (!IsWorkingBox(other)) return;
    SetWalls(normalMat);
    for (const platform::Ref<FloorCounter>& counter : floorCounterList) {
        if (FloorCounter* floor = counter.get()) floor->OpenFloor();
    }
}

void RoomWallTransparent::SetWalls(const std::shared_ptr<platform::Material>& material) {
    for (const platform::Ref<platform::MeshRenderer>& wall : objectsToTransparent) {
        if (platform::MeshRenderer* renderer = wall.get()) renderer->SetSharedMaterial(material);
    }
}
