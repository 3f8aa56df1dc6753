#pragma once
// Animator: runs an AnimatorController on its object.
//
//   parameters   SetTrigger / ResetTrigger / SetBool / GetBool, by name
//   queries      the state and the clip each layer is in
//   events       handlers for the named calls of clips
//
// Every Update (frame time), layer by layer in order: the state's time advances; the clip's
// events whose time was passed fire; the first transition whose conditions hold fires (from
// any state before the state's own, each list in order; one transition per layer per update);
// then every layer's pose is applied, later layers over earlier ones. A trigger stays pending
// until a transition consumes it or it is reset; it is cleared after all layers were checked,
// so one trigger can move several layers in the same update.
//
// A layer reports the state it is in from the update the transition fires, also while the
// leaving state's pose still fades out.
//
// Names unknown to the controller (parameters, a bool set as a trigger) are content mistakes:
// one warning line per name and animator, naming both, and the call does nothing.
// The state is kept while the object is inactive; SetController starts over.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Component.h"

namespace platform {

class Animator : public Component {
public:
    Animator() = default;
    /// Runs `controller`, each layer in its default state.
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    // --- controller --------------------------------------------------------------------------
    /// Replaces the controller: parameters take their defaults, layers enter their default
    /// states. Event handlers stay.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    /// The controller run, or null.
    [[nodiscard]] const AnimatorController* controller() const noexcept { return controller_.get(); }

    // --- parameters --------------------------------------------------------------------------
    /// Makes trigger `name` pending until a transition consumes it or it is reset.
    void SetTrigger(std::string_view name);
    /// Cancels a pending trigger `name`; nothing happens when it is not pending.
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    /// The bool's value; false (with the warning) for an unknown name.
    [[nodiscard]] bool GetBool(std::string_view name) const;

    // --- queries ------------------------------------------------------------------------------
    [[nodiscard]] int layerCount() const noexcept { return static_cast<int>(layers_.size()); }
    /// Name of the state layer `layer` is in; empty when there is no such layer. The string
    /// lives as long as the controller.
    [[nodiscard]] const std::string& GetCurrentStateName(int layer) const noexcept;
    /// Name of the clip playing on layer `layer`; empty when there is no such layer or its state
    /// has no clip. Lives as long as the controller.
    [[nodiscard]] const std::string& GetCurrentClipName(int layer) const noexcept;
    /// Seconds the layer has spent in its current state (0 for no such layer).
    [[nodiscard]] float GetCurrentStateTime(int layer) const noexcept;
    /// True while the pose of the state layer `layer` left still fades out.
    [[nodiscard]] bool IsInTransition(int layer) const noexcept;

    // --- clip events ----------------------------------------------------------------------------
    /// Calls `handler` for every event named `name` of the clips this animator plays. Several
    /// handlers of one name run in the order they were added.
    void AddEventHandler(std::string name, std::function<void()> handler);
    /// The same, for a handler that belongs to `owner`: it is skipped and dropped once `owner`
    /// is destroyed, so a handler may capture its component.
    void AddEventHandler(std::string name, const Component& owner, std::function<void()> handler);
    /// Removes every handler of `name`.
    void RemoveEventHandlers(std::string_view name);

    void Update() override;

private:
    struct Condition {
        int parameter;
        bool value;
    };
    struct Transition {
        int to;
        std::vector<Condition> conditions;
        bool hasExitTime;
        float exitTime;
        float blendDuration;
        bool canTransitionToSelf;
    };
    struct Layer {
        const AnimatorLayer* definition = nullptr;
        std::vector<Transition> fromAny{};
        std::vector<std::vector<Transition>> fromState{}; // indexed by state
        int state = -1;
        double time = 0;
        bool fresh = true; // no update has run in this play yet: events at time 0 are still due
        int fadingState = -1;
        double fadingTime = 0;
        float blendElapsed = 0;
        float blendDuration = 0;
    };
    struct Handler {
        std::string name;
        std::function<void()> call;
        std::shared_ptr<Liveness> owner; // null: lives as long as the animator
    };

    void Compile();
    void Enter(Layer& layer, int state, float blendDuration);
    [[nodiscard]] const AnimationClip* ClipOf(const Layer& layer, int state) const noexcept;
    [[nodiscard]] const Transition* PickTransition(const Layer& layer, double before) const;
    [[nodiscard]] bool Holds(const Transition& transition, const Layer& layer, double before) const;
    /// False when a handler stopped this animator (disabled it, replaced its controller).
    [[nodiscard]] bool FireEvents(const Layer& layer, double before, bool fresh);
    [[nodiscard]] bool CallEvent(const AnimationClip& clip, const std::string& function);
    void ApplyPoses();
    void BlendPoses(const AnimationClip& from, float fromTime, const AnimationClip& to, float toTime,
                    float weight);
    /// Index of parameter `name` of type `type`, or -1 after the warning.
    [[nodiscard]] int FindParameter(std::string_view name, AnimatorParameterType type) const;
    void WarnOnce(const std::string& key, const std::string& text) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<bool> values_;   // per parameter: trigger pending, or the bool's value
    std::vector<bool> consumed_; // triggers a transition used in the running update
    std::vector<Layer> layers_;
    std::vector<Handler> handlers_;
    std::uint64_t generation_ = 0; // grows with every SetController
    mutable std::unordered_set<std::string> warned_;
};

} // namespace platform
