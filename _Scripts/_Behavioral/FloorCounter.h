#pragma once
// FloorCounter: one room's floor. Every slot of the room counts itself here when a piece is laid
// on it; when the character leaves the room with every slot laid, the loose pieces give way to
// the finished floor.
//
// The room's trigger reports its exit to every component of its object, so a counter that sits
// on the room trigger's object finishes the floor by itself; the room's see-through walls may
// call OpenFloor as well (a second call changes nothing).

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

class FloorCounter : public platform::Component {
public:
    /// Slots in the room.
    int floorCount = 0;
    /// Slots laid so far; only grows.
    int currentFloorCount = 0;
    /// Holds the slots with their laid pieces; hidden once the floor is finished.
    platform::Ref<platform::SceneObject> floorParent;
    /// The finished floor, shown in their place.
    platform::Ref<platform::SceneObject> floorToOpen;

    /// One more slot of the room is laid.
    void CountFloor() { ++currentFloorCount; }
    /// With exactly every slot laid, hides the loose pieces and shows the finished floor; else
    /// nothing (a slot counted twice overshoots, and the pieces stay).
    void OpenFloor();
    /// The character ("Mower") left the room.
    void OnTriggerExit(platform::Collider& other) override;
};
