/*
 * Carries out a component's switching on and off, its routines and its log text. Enabling is
 * handed to the owner's scene, and routines go to the current scheduler with this component as
 * their owner. Faults end as one error line built from the component's description and the
 * exception's message.
 */
#include "platform/core/Component.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/routine/RoutineScheduler.h"

namespace platform {

Component::Component() : life_(std::make_shared<Liveness>()) {}

Component::~Component() = default;

Transform& Component::transform() const noexcept { return owner_->transform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before Awake or on an inactive object only the flag changes; no callback is run from here.
    if (!owner_ || !awoken_ || !owner_->activeInHierarchy()) return;
    if (enabled) {
        owner_->scene().EnableComponent(*this);
    } else {
        owner_->scene().DisableComponent(*this);
    }
}

bool Component::isActiveAndEnabled() const noexcept { return live_ && owner_ && owner_->activeInHierarchy(); }

// Needs an attached component, since owner_ is used unchecked; 0 means nothing was started.
RoutineId Component::StartRoutine(Routine routine) {
    RoutineScheduler* scheduler = RoutineScheduler::Current();
    if (!scheduler) {
        Log::Error(Describe() + ": StartRoutine with no routine scheduler running");
        return 0;
    }
    if (!owner_->activeInHierarchy()) return 0; // an inactive object runs no routines
    return scheduler->Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    if (auto* scheduler = RoutineScheduler::Current()) scheduler->Stop(id);
}

void Component::StopAllRoutines() {
    if (auto* scheduler = RoutineScheduler::Current()) scheduler->StopOwnedBy(*this);
}

namespace {
// The action is taken by value so that the coroutine frame owns it across the wait, after Invoke
// has returned.
Routine DelayedCall(std::function<void()> action, float seconds) {
    co_await Wait(seconds);
    action();
}
} // namespace

RoutineId Component::Invoke(std::function<void()> action, float seconds) {
    return StartRoutine(DelayedCall(std::move(action), seconds));
}

// typeid on a polymorphic object gives the derived class, not Component.
std::string Component::typeName() const { return DemangledName(typeid(*this)); }

std::string Component::Describe() const {
    return (owner_ ? owner_->Path() : std::string("(detached)")) + " (" + typeName() + ")";
}

// `error` must not be null: rethrowing is how its type is recovered.
std::string DescribeException(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an exception that is not a std::exception";
    }
}

void ReportFault(const Component* component, std::string_view callback, std::exception_ptr error) {
    Log::Error(std::string(component ? component->Describe() : "(engine)") + " " + std::string(callback) +
               ": " + DescribeException(error));
}

} // namespace platform
