#pragma once
// AnimationClip: one named motion of a generated model, authored in content.
//
// Our models are built from primitives, so a clip is not keyframe data but a pose function:
// given the animated object and a time in seconds into the clip, it places the model's parts.
// A pose sets every part it moves each time it runs; parts it leaves alone keep whatever they
// last had (no rest pose is restored between clips), so clips of one model should agree on
// which parts they drive.
//
// Events are named calls at set times of the clip ("Break" when the hammer lands). The
// Animator playing the clip calls the handlers registered under that name (see Animator).

#include <functional>
#include <string>
#include <vector>

namespace platform {

class SceneObject;

/// A named call at `time` seconds into a clip.
struct AnimationEvent {
    float time = 0;
    std::string function{};
};

struct AnimationClip {
    /// What GetCurrentClipName reports while the clip plays ("NeutralIdle").
    std::string name{};
    /// Length of one play in seconds; 0 or less is a still pose.
    float duration = 1;
    /// Starts over at the end; events then fire once per cycle.
    bool isLooping = false;
    /// Places the model's parts below `root` (the animator's object) for `time` seconds into
    /// the clip, already wrapped (looping) or held at the end (not looping). May be empty.
    std::function<void(SceneObject& root, float time)> pose{};
    /// Fired once per play (per cycle when looping), in the update that passes their time.
    std::vector<AnimationEvent> events{};
};

} // namespace platform
