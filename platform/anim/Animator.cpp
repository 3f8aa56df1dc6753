/*
 * Turns a controller's definition into index-based layers, then advances them each frame and
 * writes the resulting poses to the object's transforms. Compile builds the layers and Enter
 * starts each play; Update moves a layer's clock, runs FireEvents and PickTransition on it, then
 * clears used triggers and finishes with ApplyPoses. Event handlers can call back into the
 * animator in the middle of this, so generation_ tells the running code that SetController has
 * rebuilt the layers under it.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace platform {

namespace {

// The name queries return references, so the empty answer needs a string that outlives the call.
const std::string kNone;

// A clip with a tiny length and a long frame would otherwise loop over millions of cycles.
constexpr int kMaxCyclesPerUpdate = 1000;

const char* TypeWord(AnimatorParameterType type) {
    return type == AnimatorParameterType::Trigger ? "trigger" : "bool";
}

// The first match wins when two states share a name; -1 means there is none.
int StateIndex(const AnimatorLayer& layer, std::string_view name) {
    for (std::size_t i = 0; i < layer.states.size(); ++i) {
        if (layer.states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// Where a clip stands `time` seconds into its play: wrapped when looping, held at the end when not.
float PoseTime(const AnimationClip& clip, double time) {
    // A still pose has no length, and fmod by zero would give NaN.
    if (clip.duration <= 0) return 0;
    // With a duration of 2, time 5 wraps to 1 here; the held case below gives 2.
    if (clip.isLooping) return static_cast<float>(std::fmod(time, static_cast<double>(clip.duration)));
    return static_cast<float>(std::min(time, static_cast<double>(clip.duration)));
}

// One part's local transform as a pose left it. Equality covers all three members, which is how
// BlendPoses finds the parts it can skip.
struct PartPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
    friend bool operator==(const PartPose&, const PartPose&) = default;
};

// Depth first, each parent before its children, starting with `transform` itself.
void CollectParts(Transform& transform, std::vector<Transform*>& out) {
    out.push_back(&transform);
    for (Transform* child : transform.children())
        CollectParts(*child, out);
}

// Entry i of `out` belongs to parts[i]; BlendPoses indexes both snapshots and the part list
// together.
void Snapshot(const std::vector<Transform*>& parts, std::vector<PartPose>& out) {
    out.clear();
    for (const Transform* part : parts) {
        out.push_back({part->localPosition(), part->localRotation(), part->localScale()});
    }
}

} // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
    SetController(std::move(controller));
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // An Update or CallEvent further up the stack compares this number to notice that its
    // references into layers_ are gone.
    ++generation_;
    Compile();
}

// Turns the names of the definition into indices once, so an update compares numbers; names
// that lead nowhere are reported here, each time a controller is given.
void Animator::Compile() {
    values_.clear();
    consumed_.clear();
    // The old layers point into the previous controller, which may already be freed, so they go
    // even when the new one is null.
    layers_.clear();
    if (!controller_) return;
    const AnimatorController& c = *controller_;
    const std::string where = "animator controller \"" + c.name + "\": ";
    // A trigger starts out not pending whatever its defaultBool says.
    for (const AnimatorParameter& p : c.parameters)
        values_.push_back(p.type == AnimatorParameterType::Bool && p.defaultBool);
    consumed_.assign(values_.size(), false);

    for (const AnimatorLayer& definition : c.layers) {
        // The definition is pointed to, not copied; controller_ keeps it alive while the layer
        // exists.
        Layer layer{.definition = &definition};
        layer.fromState.resize(definition.states.size());
        for (const AnimatorTransition& t : definition.transitions) {
            // A negative blend length becomes 0, which Enter treats as a hard cut.
            Transition compiled{.to = StateIndex(definition, t.to),
                                .conditions = {},
                                .hasExitTime = t.hasExitTime,
                                .exitTime = t.exitTime,
                                .blendDuration = std::max(t.blendDuration, 0.0f),
                                .canTransitionToSelf = t.canTransitionToSelf};
            bool valid = compiled.to >= 0;
            if (!valid) Log::Warning(where + "transition to unknown state \"" + t.to + "\" ignored");
            for (const AnimatorCondition& condition : t.conditions) {
                const auto found =
                    std::find_if(c.parameters.begin(), c.parameters.end(),
                                 [&](const AnimatorParameter& p) { return p.name == condition.parameter; });
                if (found == c.parameters.end()) {
                    Log::Warning(where + "transition to \"" + t.to + "\" tests unknown parameter \"" +
                                 condition.parameter + "\"; it never fires");
                    valid = false;
                    // Carry on instead of leaving the loop, so each unknown parameter of this
                    // transition is reported.
                    continue;
                }
                // The position in c.parameters is also the index into values_ and consumed_, which
                // were filled in the same order.
                compiled.conditions.push_back(
                    {static_cast<int>(found - c.parameters.begin()), condition.value});
            }
            // An empty source means the transition may fire from any state; PickTransition tries
            // that list first.
            if (t.from.empty()) {
                if (valid) layer.fromAny.push_back(std::move(compiled));
                continue;
            }
            const int from = StateIndex(definition, t.from);
            if (from < 0) {
                Log::Warning(where + "transition from unknown state \"" + t.from + "\" ignored");
            } else if (valid) {
                layer.fromState[static_cast<std::size_t>(from)].push_back(std::move(compiled));
            }
        }
        int start = definition.defaultState.empty() ? 0 : StateIndex(definition, definition.defaultState);
        if (start < 0) {
            Log::Warning(where + "unknown default state \"" + definition.defaultState + "\"; layer \"" +
                         definition.name + "\" starts in its first state");
            start = 0;
        }
        // A layer without states keeps state -1, which Update skips and the name queries answer
        // with an empty string.
        if (!definition.states.empty()) Enter(layer, start, 0);
        layers_.push_back(std::move(layer));
    }
}

// --- parameters ------------------------------------------------------------------------------

void Animator::WarnOnce(const std::string& key, const std::string& text) const {
    // The set survives SetController, so a key that was already reported stays quiet under a new
    // controller too.
    if (warned_.insert(key).second) Log::Warning(text);
}

int Animator::FindParameter(std::string_view name, AnimatorParameterType type) const {
    if (controller_) {
        const auto& parameters = controller_->parameters;
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            if (parameters[i].name != name) continue;
            // The first parameter with this name decides: if its type differs, the search ends
            // without looking at later ones.
            if (parameters[i].type == type) return static_cast<int>(i);
            WarnOnce("type:" + std::string(name),
                     Describe() + ": animation parameter \"" + std::string(name) + "\" is a " +
                         TypeWord(parameters[i].type) + ", not a " + TypeWord(type));
            return -1;
        }
    }
    // Without a controller every name ends up here. The key prefix keeps this warning apart from
    // the wrong-type one for the same name.
    WarnOnce("name:" + std::string(name),
             Describe() + ": no animation parameter \"" + std::string(name) + "\"");
    return -1;
}

void Animator::SetTrigger(std::string_view name) {
    const int p = FindParameter(name, AnimatorParameterType::Trigger);
    if (p < 0) return;
    values_[static_cast<std::size_t>(p)] = true;
    // Set again by an event handler after a transition used it in this update: keep it.
    consumed_[static_cast<std::size_t>(p)] = false;
}

void Animator::ResetTrigger(std::string_view name) {
    const int p = FindParameter(name, AnimatorParameterType::Trigger);
    if (p >= 0) values_[static_cast<std::size_t>(p)] = false;
}

void Animator::SetBool(std::string_view name, bool value) {
    const int p = FindParameter(name, AnimatorParameterType::Bool);
    if (p >= 0) values_[static_cast<std::size_t>(p)] = value;
}

bool Animator::GetBool(std::string_view name) const {
    const int p = FindParameter(name, AnimatorParameterType::Bool);
    return p >= 0 && values_[static_cast<std::size_t>(p)];
}

// --- queries ---------------------------------------------------------------------------------

const std::string& Animator::GetCurrentStateName(int layer) const noexcept {
    if (layer < 0 || layer >= layerCount()) return kNone;
    const Layer& l = layers_[static_cast<std::size_t>(layer)];
    return l.state < 0 ? kNone : l.definition->states[static_cast<std::size_t>(l.state)].name;
}

const std::string& Animator::GetCurrentClipName(int layer) const noexcept {
    if (layer < 0 || layer >= layerCount()) return kNone;
    const Layer& l = layers_[static_cast<std::size_t>(layer)];
    // ClipOf accepts state -1, so a layer without states needs no check of its own.
    const AnimationClip* clip = ClipOf(l, l.state);
    return clip ? clip->name : kNone;
}

float Animator::GetCurrentStateTime(int layer) const noexcept {
    if (layer < 0 || layer >= layerCount()) return 0;
    return static_cast<float>(layers_[static_cast<std::size_t>(layer)].time);
}

bool Animator::IsInTransition(int layer) const noexcept {
    // fadingState doubles as the flag: Enter sets it for a blend, and Update puts it back to -1
    // once the blend time is used up.
    return layer >= 0 && layer < layerCount() && layers_[static_cast<std::size_t>(layer)].fadingState >= 0;
}

// Null for state -1 as well as for a state without a clip, so callers test one result for both.
const AnimationClip* Animator::ClipOf(const Layer& layer, int state) const noexcept {
    if (state < 0) return nullptr;
    const auto& clip = layer.definition->states[static_cast<std::size_t>(state)].clip;
    return clip ? &*clip : nullptr;
}

// --- events ----------------------------------------------------------------------------------

void Animator::AddEventHandler(std::string name, std::function<void()> handler) {
    handlers_.push_back({std::move(name), std::move(handler), nullptr});
}

void Animator::AddEventHandler(std::string name, const Component& owner, std::function<void()> handler) {
    // Handlers of destroyed owners are purged when another owned one is added; until then
    // CallEvent just skips them.
    std::erase_if(handlers_, [](const Handler& h) { return h.owner && !h.owner->alive; });
    handlers_.push_back({std::move(name), std::move(handler), owner.liveness()});
}

void Animator::RemoveEventHandlers(std::string_view name) {
    std::erase_if(handlers_, [&](const Handler& h) { return h.name == name; });
}

bool Animator::CallEvent(const AnimationClip& clip, const std::string& function) {
    const std::uint64_t generation = generation_;
    // A handler may add or remove handlers; run the ones there were when the event came.
    const std::vector<Handler> due = handlers_;
    bool handled = false;
    for (const Handler& h : due) {
        // Checked right before each call, because an earlier handler in this loop may have
        // destroyed the owner.
        if (h.name != function || (h.owner && !h.owner->alive)) continue;
        // Set before the call, so a handler that throws still counts and no missing-handler
        // warning follows.
        handled = true;
        try {
            h.call();
        } catch (...) {
            // The exception goes no further than this report; the check below decides whether the
            // remaining handlers run.
            ReportFault(this, "animation event \"" + function + "\"", std::current_exception());
        }
        // False makes FireEvents and Update give up at once, as the layers may have been replaced
        // or the animator switched off.
        if (generation != generation_ || !isActiveAndEnabled()) return false;
    }
    if (!handled) {
        WarnOnce("event:" + function, Describe() + ": no handler for animation event \"" + function +
                                          "\" of clip \"" + clip.name + "\"");
    }
    return true;
}

// Events due between `before` and the layer's time: (before, now], or [before, now] in the first
// update of a play so that an event at 0 fires once. Looping clips repeat them every cycle.
bool Animator::FireEvents(const Layer& layer, double before, bool fresh) {
    const AnimationClip* clip = ClipOf(layer, layer.state);
    if (!clip || clip->events.empty()) return true;
    // Taken before any handler runs: `layer` may dangle after one, so the loop below works from
    // locals only.
    const double now = layer.time;
    const double d = clip->duration;
    const auto due = [&](double t) { return (fresh ? t >= before : t > before) && t <= now; };
    // Copied: a handler may replace the controller that owns the clip.
    const AnimationClip playing = *clip;
    // Events are handled in list order. When a long frame covers several, their place in the list,
    // not their time, decides which is called first.
    for (const AnimationEvent& event : playing.events) {
        const double at = event.time;
        if (at < 0 || (d > 0 && at > d) || (d <= 0 && at > 0)) continue; // outside the clip: never due
        // One play gives each event one chance. A clip without length comes here too, since the
        // cycle arithmetic below divides by d.
        if (!playing.isLooping || d <= 0) {
            if (due(at) && !CallEvent(playing, event.function)) return false;
            continue;
        }
        // Begins at the last cycle whose event is not after `before`, or at cycle 0; due() drops
        // it if it already fired. With duration 2, an event at 0.5 and time going from 2.4 to 4.6,
        // k starts at 0: 0.5 is not due, 2.5 and 4.5 fire, and 6.5 ends the loop.
        double k = std::max(0.0, std::floor((before - at) / d));
        for (int n = 0; n < kMaxCyclesPerUpdate && at + k * d <= now; ++n, k += 1) {
            if (due(at + k * d) && !CallEvent(playing, event.function)) return false;
        }
    }
    return true;
}

// --- transitions -----------------------------------------------------------------------------

void Animator::Enter(Layer& layer, int state, float blendDuration) {
    // The leaving state takes its clock along, so its motion continues while it fades. Only one
    // state can fade at a time: entering during a blend drops the older one. The first Enter from
    // Compile finds state -1 and has nothing to fade.
    if (blendDuration > 0 && layer.state >= 0) {
        layer.fadingState = layer.state;
        layer.fadingTime = layer.time;
        layer.blendElapsed = 0;
        layer.blendDuration = blendDuration;
    } else {
        layer.fadingState = -1;
        layer.blendDuration = 0;
    }
    layer.state = state;
    // Any time past the exit point is not carried over; the new state begins exactly at 0.
    layer.time = 0;
    layer.fresh = true;
}

bool Animator::Holds(const Transition& transition, const Layer& layer, double before) const {
    // All conditions must match. A transition with neither conditions nor an exit time fires at
    // its first check.
    for (const Condition& c : transition.conditions) {
        if (values_[static_cast<std::size_t>(c.parameter)] != c.value) return false;
    }
    if (!transition.hasExitTime) return true;
    const AnimationClip* clip = ClipOf(layer, layer.state);
    // Without a length there is no exit point to wait for, so the conditions alone decide.
    if (!clip || clip->duration <= 0) return true;
    // Exit times count in clip lengths: 0.75 of a 2-second clip is 1.5 seconds.
    const double now = layer.time / clip->duration;
    const double exit = transition.exitTime;
    if (now < exit) return false;
    // Past its exit point a clip that does not loop stays eligible, so a condition that comes true
    // later still fires.
    if (!clip->isLooping) return true;
    // A looping clip passes its exit point once per cycle: at exit, exit + 1, ... (normalised).
    const double crossing = exit + std::floor(now - exit);
    // With duration 2, exit 0.75 and time going from 3.4 to 3.6, `now` is 1.8, `crossing` 1.75 and
    // `was` 1.7, so the exit was passed in this update. In the next one `was` is 1.8, and the
    // transition waits for 2.75.
    const double was = before / clip->duration;
    // The second half lets an exit time of 0 count in the first update, whose clock starts exactly
    // on it.
    return crossing > was || (crossing == was && before == 0);
}

const Animator::Transition* Animator::PickTransition(const Layer& layer, double before) const {
    for (const Transition& t : layer.fromAny) {
        // Otherwise a bool that stays true would restart the state in every update. The state's
        // own list has no such check.
        if (t.to == layer.state && !t.canTransitionToSelf) continue;
        if (Holds(t, layer, before)) return &t;
    }
    for (const Transition& t : layer.fromState[static_cast<std::size_t>(layer.state)]) {
        if (Holds(t, layer, before)) return &t;
    }
    return nullptr;
}

// --- the update ------------------------------------------------------------------------------

void Animator::Update() {
    if (!controller_) return;
    const double dt = Time::deltaTime;
    const std::uint64_t generation = generation_;
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        Layer& layer = layers_[i];
        if (layer.state < 0) continue;
        // Kept before the clock moves: FireEvents and PickTransition both work on the interval
        // from here to the new time.
        const double before = layer.time;
        const bool fresh = layer.fresh;
        layer.time += dt;
        layer.fresh = false;
        if (layer.fadingState >= 0) {
            layer.fadingTime += dt;
            layer.blendElapsed += static_cast<float>(dt);
            if (layer.blendElapsed >= layer.blendDuration) layer.fadingState = -1;
        }
        // After a stop neither `layer` nor the old poses may be used, so the rest of the update is
        // skipped.
        if (!FireEvents(layer, before, fresh) || generation != generation_) return;
        Layer& checked = layers_[i];
        if (const Transition* t = PickTransition(checked, before)) {
            for (const Condition& c : t->conditions) {
                // Only a trigger tested for true is used up; a condition that wants it unset
                // leaves it alone, and bools keep their value.
                if (controller_->parameters[static_cast<std::size_t>(c.parameter)].type ==
                        AnimatorParameterType::Trigger &&
                    c.value) {
                    consumed_[static_cast<std::size_t>(c.parameter)] = true;
                }
            }
            // `t` points into the layer's own transition lists, which Enter does not touch.
            Enter(checked, t->to, t->blendDuration);
        }
    }
    for (std::size_t p = 0; p < consumed_.size(); ++p) {
        if (consumed_[p]) values_[p] = false;
        consumed_[p] = false;
    }
    ApplyPoses();
}

void Animator::ApplyPoses() {
    SceneObject& root = object();
    for (const Layer& layer : layers_) {
        const AnimationClip* clip = ClipOf(layer, layer.state);
        // Without a pose on the current state the layer writes nothing, even while another state
        // fades out.
        if (!clip || !clip->pose) continue;
        const AnimationClip* fading = ClipOf(layer, layer.fadingState);
        // If only the leaving clip lacks a pose, the new one is applied at full strength. The
        // length check also guards the division.
        if (fading && fading->pose && layer.blendDuration > 0) {
            // A blend of 0.4 seconds that has run for 0.1 gives a weight of 0.25.
            BlendPoses(*fading, PoseTime(*fading, layer.fadingTime), *clip, PoseTime(*clip, layer.time),
                       layer.blendElapsed / layer.blendDuration);
        } else {
            clip->pose(root, PoseTime(*clip, layer.time));
        }
    }
}

// Poses are functions, not data, so a cross-fade runs both and blends what they wrote. Parts
// neither pose moves come out the same in both snapshots and are left untouched.
void Animator::BlendPoses(const AnimationClip& from, float fromTime, const AnimationClip& to, float toTime,
                          float weight) {
    SceneObject& root = object();
    std::vector<Transform*> parts;
    CollectParts(root.transform(), parts);
    std::vector<PartPose> a, b;
    from.pose(root, fromTime);
    Snapshot(parts, a);
    // Runs on top of the first pose, so a part that only `from` moves reads the same in both
    // snapshots and keeps that value.
    to.pose(root, toTime);
    Snapshot(parts, b);
    // In the update that starts a blend the weight is 0, so the parts that differ still show the
    // first snapshot.
    const float w = Math::Clamp01(weight);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (a[i] == b[i]) continue;
        // The model stands in the `to` pose at this point, so each differing part has to be
        // written back, even at weight 0.
        parts[i]->SetLocalPosition(Math::Lerp(a[i].position, b[i].position, w));
        parts[i]->SetLocalRotation(Math::Slerp(a[i].rotation, b[i].rotation, w));
        parts[i]->SetLocalScale(Math::Lerp(a[i].scale, b[i].scale, w));
    }
}

} // namespace platform
