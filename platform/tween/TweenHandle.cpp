#include "platform/tween/TweenHandle.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/tween/detail/TweenRegistry.h"

namespace platform {

using detail::TweenRegistry;

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (detail::TweenState* state = TweenRegistry::Instance().FindActive(*this); state && !state->started) {
        state->clock = -static_cast<double>(std::max(seconds, 0.0f));
    }
    return *this;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (detail::TweenState* state = TweenRegistry::Instance().FindActive(*this)) state->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> action) {
    if (detail::TweenState* state = TweenRegistry::Instance().FindActive(*this)) {
        TweenRegistry::ExtrasOf(*state).onComplete = std::move(action);
    }
    return *this;
}

TweenHandle& TweenHandle::SetOwner(const Component& owner) {
    if (detail::TweenState* state = TweenRegistry::Instance().FindActive(*this)) {
        detail::TweenExtras& extras = TweenRegistry::ExtrasOf(*state);
        extras.link = owner.liveness();
        extras.owner = &owner;
    }
    return *this;
}

void TweenHandle::Kill() { TweenRegistry::Instance().Kill(*this, false); }

void TweenHandle::Complete() { TweenRegistry::Instance().Kill(*this, true); }

bool TweenHandle::isActive() const { return TweenRegistry::Instance().FindActive(*this) != nullptr; }

} // namespace platform
