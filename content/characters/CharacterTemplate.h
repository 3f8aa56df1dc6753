#pragma once
// The player character as a template: the body that moves, the model holder with one model
// variant per power level, the tools the quests hand out, the arm targets that hold them and
// the effects it plays.
//
// Hierarchy (what the character's behaviour relies on):
//   Character                 tag "Mower" (its box is what the house's triggers meet once the
//                             mower is away); body, own box collider (off while mowing),
//                             CharacterController, ArmIK
//     0 ModelHolder           turns toward the walking direction
//         0..3 Model0..3      the variants (see CharacterModel.h)
//         4 Gear              not a variant: the tools and effects that turn with the model
//             LawnMower       tag "Mower"; trigger collider, painter; SawBlade/Spinner spins
//             SledgeHammer, Mop, VacuumCleaner, Plant   hidden until a quest hands them out
//             MopRightHand, MopLeftHand                 arm targets on the cleaning tools
//             CollectFront, CollectBack                 where renovation items are carried
//             GrassParticles  one cut-grass effect per kind of grass area
//             Shadow
//     1 Feet                  tag "Player"; the solid sphere that keeps the character out of
//                             walls and fences
//     2 Confetti              shown when a level is sold

#include "platform/core/Template.h"

namespace platform {
class SceneObject;
}

/// The character; `startPoint` is where it stands at start.
[[nodiscard]] platform::Template CharacterTemplate(platform::SceneObject* startPoint);
