#pragma once
// Event: a multicast event without arguments, the way the game's static hub announces that a
// scene or a game started or ended.
//
// Handlers run synchronously inside Invoke, in the order they were added, over the list as it
// stood when the raise began: a handler removed during a raise still runs in that raise, one
// added during a raise runs from the next one. A handler belongs to a component (its owner);
// once the owner is destroyed the handler is skipped and dropped, so a scene that unloads
// without unsubscribing leaves nothing behind that could call into freed memory. What a handler
// throws is logged as a fault of its owner ("<event name> handler") and the others still run.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {

/// Identifies one handler added with a plain function, for removing it again.
using EventHandlerId = std::uint64_t;

class Event {
public:
    /// `name` is how log lines call this event ("OnSceneEnd").
    explicit Event(std::string name = "Event");
    ~Event();
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] const std::string& name() const noexcept { return name_; }

    /// Adds `owner`'s `method` as a handler. Adding the same pair twice makes it run twice.
    template <typename C, typename M> void Add(C* owner, void (M::*method)());
    /// Removes the most recently added handler that is `owner`'s `method` (object and method
    /// compared); nothing happens when there is none.
    template <typename C, typename M> void Remove(C* owner, void (M::*method)());

    /// Adds a plain function as a handler owned by `owner` (null: owned by nobody, so it is
    /// dropped only by Remove or Clear). The id removes it again.
    EventHandlerId Add(const Component* owner, std::function<void()> handler);
    /// Removes the handler with `id`; nothing happens when it is gone already.
    void Remove(EventHandlerId id);
    /// Removes every handler owned by `owner`, methods and plain functions alike.
    void RemoveOwnedBy(const Component* owner);

    /// Runs the handlers (see the top of this file). An event with no handler does nothing.
    void Invoke();
    /// Removes every handler (tests: static events outlive the engines they ran in).
    void Clear() noexcept;
    /// Handlers whose owner is still alive (or that have none).
    [[nodiscard]] std::size_t handlerCount() const noexcept;

private:
    // What identifies a method handler for removal: the object and the method. Member
    // pointers of different classes cannot be compared directly, so the class is compared
    // first through the type.
    struct MethodKey {
        virtual ~MethodKey() = default;
        [[nodiscard]] virtual bool Equals(const MethodKey& other) const noexcept = 0;
    };
    template <typename C> struct MethodKeyOf final : MethodKey {
        explicit MethodKeyOf(void (C::*m)()) : method(m) {}
        [[nodiscard]] bool Equals(const MethodKey& other) const noexcept override {
            const auto* same = dynamic_cast<const MethodKeyOf*>(&other);
            return same && same->method == method;
        }
        void (C::*method)();
    };
    struct Handler {
        EventHandlerId id = 0;
        const Component* owner = nullptr;
        std::shared_ptr<Liveness> ownerLife; // null for a handler without owner
        std::unique_ptr<MethodKey> key;      // null for a plain function
        std::function<void()> call;
        [[nodiscard]] bool OwnerAlive() const noexcept { return !owner || (ownerLife && ownerLife->alive); }
    };

    EventHandlerId AddHandler(const Component* owner, std::unique_ptr<MethodKey> key,
                              std::function<void()> call);
    void RemoveMethod(const Component* owner, const MethodKey& key);
    void DropDeadOwners();

    std::string name_;
    std::vector<std::shared_ptr<const Handler>> handlers_;
    EventHandlerId nextId_ = 1;
};

// --- template definitions -------------------------------------------------------------------

template <typename C, typename M> void Event::Add(C* owner, void (M::*method)()) {
    static_assert(std::is_base_of_v<Component, C>, "an event handler's owner must be a Component");
    static_assert(std::is_base_of_v<M, C>, "an event handler must be a method of its owner's class");
    if (!owner || !method) return;
    // The call goes through a Ref, so a handler that outlives its owner can never reach it.
    Ref<C> target(owner);
    AddHandler(owner, std::make_unique<MethodKeyOf<M>>(method), [target, method] {
        if (C* t = target.get()) (t->*method)();
    });
}

template <typename C, typename M> void Event::Remove(C* owner, void (M::*method)()) {
    static_assert(std::is_base_of_v<Component, C>, "an event handler's owner must be a Component");
    static_assert(std::is_base_of_v<M, C>, "an event handler must be a method of its owner's class");
    if (!owner || !method) return;
    RemoveMethod(owner, MethodKeyOf<M>(method));
}

} // namespace platform
