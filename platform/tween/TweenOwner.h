#pragma once
// TweenOwner: what a value tween lives for.
//
// A float, colour or custom tween drives a callback rather than a transform, and that callback
// nearly always captures some object. The owner's liveness stands in for it: once the owner is
// destroyed the tween ends silently, so a callback is never called on a dead object. A
// component owner is also named in the error line when the callback throws.

#include <concepts>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {

class TweenOwner {
public:
    TweenOwner(const Component& component) noexcept : life_(component.liveness()), component_(&component) {}
    TweenOwner(const SceneObject& object) noexcept : life_(object.liveness()) {}
    /// Throws MissingReference when `owner` reads as null.
    template <typename T>
    requires std::derived_from<T, Component> || std::same_as<T, SceneObject> TweenOwner(const Ref<T>& owner)
        : TweenOwner(owner.Require()) {}

    [[nodiscard]] const std::shared_ptr<Liveness>& liveness() const noexcept { return life_; }
    /// The owning component, or null when the owner is an object.
    [[nodiscard]] const Component* component() const noexcept { return component_; }

private:
    std::shared_ptr<Liveness> life_;
    const Component* component_ = nullptr;
};

} // namespace platform
