#pragma once
// The character's generated model: its looks (one per power level), the poses of its clips,
// and the animation controller the character drives.
//
// A variant is built from primitives under one object:
//   0 "Body"         torso, head and arms; its child 0 "StackPoint" (on the back) is where the
//                    carried money bundles stack
//   1 "Legs"         two legs swinging from the hips
//   2 "FollowPoint"  behind the character, where hired workers and butterflies head for
//   3 "Cap"          the look of the power level
//   4 "Rig"          holds nothing; in the first variant it carries the animator used at start
// The animator sits on "Rig" in the first variant and on "Body" in the others; either way its
// poses reach the parts through the variant (the animator's parent).

#include <memory>
#include <vector>

#include "platform/core/Math.h"

namespace platform {
struct AnimatorController;
class SceneObject;
class Transform;
} // namespace platform

namespace characters {

/// How one power level looks.
struct CharacterLook {
    platform::Color shirt;
    platform::Color overalls;
    platform::Color cap;
};

/// The looks of the power levels, level 0 first.
[[nodiscard]] const std::vector<CharacterLook>& CharacterLooks();

/// Triggers "Walk", "TwoHand", "Idle", "Hit"; bools "isHolding", "isCleaning"; layer 0 the
/// body's motion, layer 1 the arms, layer 2 whether the character rests (clip "NeutralIdle").
[[nodiscard]] std::shared_ptr<const platform::AnimatorController> CharacterAnimatorController();

/// Builds variant `level` of the model under `holder`, with its animator.
platform::SceneObject& BuildCharacterVariant(platform::Transform& holder, int level);

} // namespace characters
