#pragma once
// RoomWallTransparent: on a room's trigger. While the character's working box (tag "Mower") is
// in the room, the walls between the camera and the room turn see-through; leaving gives them
// back their look and lets the room's floors finish.

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Material;
class MeshRenderer;
} // namespace platform
class FloorCounter;

class RoomWallTransparent : public platform::Component {
public:
    /// The walls' look while the character is inside.
    std::shared_ptr<platform::Material> transparentMat;
    /// Their look otherwise.
    std::shared_ptr<platform::Material> normalMat;
    /// The walls that hide the room from the camera.
    std::vector<platform::Ref<platform::MeshRenderer>> objectsToTransparent;
    /// The floors finished (when complete) as the character leaves.
    std::vector<platform::Ref<FloorCounter>> floorCounterList;

    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

private:
    void SetWalls(const std::shared_ptr<platform::Material>& material);
};
