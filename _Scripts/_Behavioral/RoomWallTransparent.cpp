#include "_Behavioral/RoomWallTransparent.h"

#include "_Behavioral/FloorCounter.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"

void RoomWallTransparent::OnTriggerEnter(platform::Collider& other) {
    if (!other.object().CompareTag("Mower")) return;
    SetWalls(transparentMat);
}

void RoomWallTransparent::OnTriggerExit(platform::Collider& other) {
    if (!other.object().CompareTag("Mower")) return;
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
