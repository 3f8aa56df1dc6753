#pragma once
// An auction bidder: a small figure in its own colours with a numbered paddle, who walks in with
// its legs swinging and, once at its spot, stands with the paddle raised.
//
//   Bidder (NPCCharacter)
//     Model: Body, Head, Hair, LegLeft, LegRight, PaddleArm (Arm, Handle, Paddle)
//       Rig              the animator: "Walk" swings the legs, "Idle" raises the paddle

#include "platform/core/Math.h"

namespace platform {
class SceneObject;
class Transform;
} // namespace platform

namespace renovation {

/// Bidder `index` (its look cycles through a few outfits) at local `at` under `parent`, walking
/// to `spot` once it is first shown.
platform::SceneObject& BuildBidder(platform::Transform& parent, int index, platform::Vector3 at,
                                   platform::SceneObject& spot);

} // namespace renovation
