#include "platform/tween/TweenSystem.h"

#include "platform/tween/detail/TweenRegistry.h"

namespace platform {

void TweenSystem::Advance(float deltaTime) { detail::TweenRegistry::Instance().Advance(deltaTime); }

void TweenSystem::KillAll() { detail::TweenRegistry::Instance().KillAll(); }

std::size_t TweenSystem::ActiveCount() noexcept { return detail::TweenRegistry::Instance().ActiveCount(); }

} // namespace platform
