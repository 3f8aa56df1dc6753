#pragma once
// The furniture of a house level: a pallet of boxes on the porch east of the door and one furniture
// slot per box in the rooms, each slot's piece folded to nothing until its box is brought.
//
//   FurniturePallet           the loader the quest shows (hidden until then)
//     Pallet                  the boards
//     Boxes                   FloorLoader (up to the capacity) and its trigger; the boxes, top first
//   Furniture                 the slots the quest shows (hidden until then)
//     <Room><Kind>            tag "Furniture": trigger, FurnitureOpener
//       0 Piece               the furniture, scale 0
//       1 Marker              where the box goes
//
// Pieces stand against the rooms' back and side walls with their fronts toward the camera,
// keeping the middle of each room and the way in from the door free. They have no colliders:
// nothing in a room may keep the character from the dust and dirt the later quests leave there.

#include "content/renovation/HouseBuild.h"

namespace renovation {

/// The pallet of furniture boxes and the furniture slots of every room, and the furniture quest on
/// `questObject`.
QuestManager& BuildFurnitureQuest(HouseBuild& build, platform::SceneObject& questObject);

} // namespace renovation
