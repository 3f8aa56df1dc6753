#pragma once
// UIEvent: the listeners a control calls when it fires (a button's click).
//
// A listener bound to a component's member function holds a Ref to it and is skipped once the
// component is gone, so a panel destroyed with its scene leaves no dangling callback behind.
// What a listener throws is logged against the control and the next listener still runs.

#include <functional>
#include <type_traits>
#include <vector>

#include "platform/core/Ref.h"

namespace platform {

class Component;

class UIEvent {
  public:
    /// Adds `listener`; listeners run in the order they were added.
    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    /// Adds `method` of `target`; skipped once `target` is destroyed.
    template <typename T> void AddListener(T& target, void (T::*method)()) {
        static_assert(std::is_base_of_v<Component, T>, "a member listener belongs to a component");
        listeners_.push_back([ref = Ref<T>(target), method] {
            if (T* t = ref.get()) (t->*method)();
        });
    }
    /// Removes every listener (including ones content added).
    void RemoveAllListeners() noexcept { listeners_.clear(); }
    [[nodiscard]] int listenerCount() const noexcept { return static_cast<int>(listeners_.size()); }

    /// Calls every listener; `source` and `callback` name the control and the event in fault
    /// lines. Listeners added or removed by a listener take effect from the next call.
    void Invoke(Component& source, const char* callback);

  private:
    std::vector<std::function<void()>> listeners_;
};

} // namespace platform
