#pragma once
// Ref<T>: the one way to hold another scene object, component or transform.
//
// A Ref is a weak handle. Every engine object owns a small liveness record that outlives it;
// the Ref shares that record, so once the target is destroyed every Ref to it reads as null,
// however many copies exist. Dereferencing a null Ref throws MissingReference naming what is
// missing; the frame loop catches it at the callback and logs it, so one broken link never
// ends the game.

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/core/TypeName.h"

namespace platform {

/// Shared between an engine object and every Ref to it. `description` is filled in when the
/// object dies, so a late dereference can say what it was.
struct Liveness {
    bool alive = true;
    std::string description;
};

/// Thrown when code dereferences a Ref whose target was never set or has been destroyed.
class MissingReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What every engine object that Refs can point at offers: its liveness record.
template <typename T>
concept Referenceable = requires(const T& t) {
    { t.liveness() } -> std::convertible_to<const std::shared_ptr<Liveness>&>;
};

template <typename T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    /// Refers to `target` (null when `target` is null).
    Ref(T* target) {
        if (target) {
            ptr_ = target;
            life_ = target->liveness();
        }
    }
    Ref(T& target) : Ref(&target) {}
    /// Converts from a Ref to a derived type.
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    /// The target, or null once it is destroyed (or when none was set).
    [[nodiscard]] T* get() const noexcept { return life_ && life_->alive ? ptr_ : nullptr; }
    [[nodiscard]] explicit operator bool() const noexcept { return get() != nullptr; }

    /// The target; throws MissingReference when there is none.
    T& operator*() const { return Require(); }
    T* operator->() const { return &Require(); }

    /// The target; throws MissingReference when there is none.
    T& Require() const {
        if (T* t = get()) return *t;
        throw MissingReference(Describe());
    }

    void Reset() noexcept {
        ptr_ = nullptr;
        life_.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) noexcept { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) noexcept { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) noexcept { return a.get() == b; }

private:
    std::string Describe() const {
        if (!life_) return "missing reference: a " + TypeName<T>() + " that was never assigned";
        return "missing reference: the " + TypeName<T>() + " " + life_->description + " has been destroyed";
    }

    T* ptr_ = nullptr;
    std::shared_ptr<Liveness> life_;
};

} // namespace platform
