/*
 * Calls listeners from a copy of the list, so a listener may change the list while it runs.
 */
#include "platform/ui/UIEvent.h"

#include "platform/core/Component.h"

namespace platform {

void UIEvent::Invoke(Component& source, const char* callback) {
    const std::vector<std::function<void()>> listeners = listeners_;
    for (const auto& listener : listeners)
        RunGuarded(source, callback, listener);
}

} // namespace platform
