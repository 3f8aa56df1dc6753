#pragma once
// AnimatorController: the definition of a state machine that an Animator runs, authored in
// content and shared by every animator that uses it.
//
//   parameters   triggers (set, consumed by the transition they fire) and bools, by name;
//   layers       independent state machines over the same parameters, each in exactly one
//                state; poses of later layers are applied after (over) earlier ones;
//   states       a name and, optionally, a clip (a state without clip poses nothing);
//   transitions  from one state or from any state, to a state, when all their conditions
//                hold and, with an exit time, when the clip has played that far.
//
// Example:
//   AnimatorController{
//       .parameters = {{.name = "Walk"}, {.name = "isHolding", .type = AnimatorParameterType::Bool}},
//       .layers = {{.states = {{.name = "Idle", .clip = idleClip}, {.name = "Walk", .clip = walkClip}},
//                   .defaultState = "Idle",
//                   .transitions = {{.to = "Walk", .conditions = {{"Walk"}}, .blendDuration = 0.2f}}}}};

#include <optional>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace platform {

enum class AnimatorParameterType { Trigger, Bool };

struct AnimatorParameter {
    std::string name{};
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    /// Starting value of a bool.
    bool defaultBool = false;
};

/// Holds when the named parameter has `value`: a trigger is pending (only `true` makes sense
/// for a trigger), a bool equals it.
struct AnimatorCondition {
    std::string parameter{};
    bool value = true;
};

struct AnimatorState {
    std::string name{};
    std::optional<AnimationClip> clip{};
};

struct AnimatorTransition {
    /// The state it leaves; empty: from any state (checked before the current state's own).
    std::string from{};
    std::string to{};
    /// All must hold; triggers among them are consumed when the transition fires.
    std::vector<AnimatorCondition> conditions{};
    /// Waits until the clip has played `exitTime` of its length (1: its end). For a looping
    /// clip the moment comes once per cycle; a state without clip has reached it at once.
    bool hasExitTime = false;
    float exitTime = 1;
    /// Seconds over which the leaving state's pose fades into the entered one's; 0 cuts.
    float blendDuration = 0;
    /// For a transition from any state: whether it may re-enter the state the layer is in
    /// (restarting it). Without it a trigger that only such a transition uses stays pending
    /// while the layer is already there.
    bool canTransitionToSelf = true;
};

struct AnimatorLayer {
    std::string name{};
    std::vector<AnimatorState> states{};
    /// Entered when the animator starts; empty: the first state.
    std::string defaultState{};
    std::vector<AnimatorTransition> transitions{};
};

struct AnimatorController {
    std::string name{};
    std::vector<AnimatorParameter> parameters{};
    std::vector<AnimatorLayer> layers{};
};

} // namespace platform
