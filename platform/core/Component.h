#pragma once
// Component: a behaviour attached to one scene object.
//
// Lifecycle, in the order the engine runs it:
//   Awake, OnEnable   at once when the component is added to an active object, or when its
//                     object first becomes active (while a template or scene is being built,
//                     they wait until the whole tree exists, then run in creation order);
//   Start             once, before the component's first FixedUpdate or Update;
//   FixedUpdate       every fixed step (0.02 s), then trigger and collision callbacks;
//   Update            every frame;
//   LateUpdate        every frame, after routines and tweens;
//   OnDisable         at once when the component is disabled or its object deactivated;
//   OnDestroy         at the end of the frame in which it (or its object) was destroyed.
// Every callback is optional. The engine catches what a callback throws, logs one error line
// naming the object path, the component and the callback, and goes on with the next one.
//
// A component that does not override Update, FixedUpdate or LateUpdate costs nothing for it:
// the base version, called once, takes the component off that list.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

namespace platform {

class SceneObject;
class Transform;
class Collider;
struct Collision;
struct PointerEvent;

class Component {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() { wants_ &= ~kWantsFixedUpdate; }
    virtual void Update() { wants_ &= ~kWantsUpdate; }
    virtual void LateUpdate() { wants_ &= ~kWantsLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(Collision&) {}
    virtual void OnPointerDown(PointerEvent&) {}
    virtual void OnDrag(PointerEvent&) {}
    virtual void OnPointerUp(PointerEvent&) {}

    /// The object this component is attached to.
    [[nodiscard]] SceneObject& object() const noexcept { return *owner_; }
    [[nodiscard]] Transform& transform() const noexcept;

    [[nodiscard]] bool enabled() const noexcept { return enabled_; }
    /// Enables or disables; OnEnable / OnDisable run at once when the object is active.
    void SetEnabled(bool enabled);
    /// Enabled and on an object that is active in the hierarchy.
    [[nodiscard]] bool isActiveAndEnabled() const noexcept;

    /// Another component of the same object, or null.
    template <typename T> [[nodiscard]] T* GetComponent() const;

    /// Starts `routine` owned by this component: it runs at once up to its first wait and is
    /// stopped when this object is deactivated or destroyed.
    RoutineId StartRoutine(Routine routine);
    /// Stops one routine started here; nothing happens when it already ended.
    void StopRoutine(RoutineId id);
    /// Stops every routine this component started.
    void StopAllRoutines();
    /// Calls `action` once after `seconds` of game time, unless this object is deactivated or
    /// destroyed first.
    RoutineId Invoke(std::function<void()> action, float seconds);

    [[nodiscard]] const std::shared_ptr<Liveness>& liveness() const noexcept { return life_; }
    /// The component's class name, as log lines show it.
    [[nodiscard]] std::string typeName() const;
    /// "Path/Of/Object (Class)" for log lines.
    [[nodiscard]] std::string Describe() const;

private:
    friend class SceneObject;
    friend class Scene;
    static constexpr std::uint8_t kWantsUpdate = 1, kWantsFixedUpdate = 2, kWantsLateUpdate = 4;

    SceneObject* owner_ = nullptr;
    std::shared_ptr<Liveness> life_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false; // OnEnable ran and OnDisable has not
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyQueued_ = false;
    std::uint8_t wants_ = kWantsUpdate | kWantsFixedUpdate | kWantsLateUpdate;
};

/// The message of `error` ("what()" of a std::exception), for log lines.
[[nodiscard]] std::string DescribeException(std::exception_ptr error);

/// Logs one error line for `error`, thrown by `callback` of `component` (null: an engine-level
/// callback with no component, such as an event handler of a static class).
void ReportFault(const Component* component, std::string_view callback, std::exception_ptr error);

/// Runs `body` as callback `callback` of `component`; what it throws is logged, not passed on.
template <typename F> void RunGuarded(Component& component, const char* callback, F&& body) {
    try {
        body();
    } catch (...) {
        ReportFault(&component, callback, std::current_exception());
    }
}

} // namespace platform
