#pragma once
// The floor quest's set: the crate of floor pieces on the porch, and in every room of the plan
// its floor slots (laid tiles), its finished floor and its choice pad. The first rooms choose
// their design on the fortune wheel; the last room of a house of two or more takes the first
// design automatically.
//
//   FloorCrate (floorLoader)    hidden, scale 0; solid; LidPivot/Lid opens on "BoxOpen"
//     Tiles (FloorLoader)       the trigger where the character takes pieces; Tile_0..n-1
//   <room>/Floor (FloorCounter) the room's trigger; finishes the floor when the character leaves
//     Slots                     Slot_0..k-1: tag "Floor", trigger, hidden tile, ObjectSpectations;
//                               then Markers, one mesh showing where the tiles go
//     FinishedFloor             hidden until the room is laid and left
//     Pad/Zone (FloorChooser)   or AutoPad (SelectWithoutChoose) with AutoChoice/Panel/Holder
//
// The crate and the pads show when the quest starts, a room's slots once its design is chosen
// (the pad stands on them, and a tile laid before the choice would fly in the wrong design).
// Slots equal pieces equal the goal.

#include "content/renovation/HouseBuild.h"

namespace renovation {

/// The floor crate and its tiles, the floor slots of every room, the choice pads with the
/// fortune wheel, and the floor quest on `questObject`.
QuestManager& BuildFloorQuest(HouseBuild& build, platform::SceneObject& questObject);

} // namespace renovation
