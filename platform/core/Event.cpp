#include "platform/core/Event.h"

#include <algorithm>
#include <exception>

namespace platform {

Event::Event(std::string name) : name_(std::move(name)) {}

Event::~Event() = default;

EventHandlerId Event::AddHandler(const Component* owner, std::unique_ptr<MethodKey> key,
                                 std::function<void()> call) {
    // Owners that died without unsubscribing are swept here too, so an event that is added to
    // on every scene load but seldom raised does not grow without bound.
    DropDeadOwners();
    auto handler = std::make_shared<Handler>();
    handler->id = nextId_++;
    handler->owner = owner;
    if (owner) handler->ownerLife = owner->liveness();
    handler->key = std::move(key);
    handler->call = std::move(call);
    handlers_.push_back(std::move(handler));
    return handlers_.back()->id;
}

EventHandlerId Event::Add(const Component* owner, std::function<void()> handler) {
    if (!handler) return 0;
    return AddHandler(owner, nullptr, std::move(handler));
}

void Event::RemoveMethod(const Component* owner, const MethodKey& key) {
    // A dead owner's address may belong to a new component by now; its stale handler must not
    // be taken for the newcomer's, so dead ones are swept before the search.
    DropDeadOwners();
    for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
        const Handler& h = **it;
        if (h.owner == owner && h.key && h.key->Equals(key)) {
            handlers_.erase(std::next(it).base());
            return;
        }
    }
}

void Event::Remove(EventHandlerId id) {
    std::erase_if(handlers_, [id](const auto& h) { return h->id == id; });
}

void Event::RemoveOwnedBy(const Component* owner) {
    if (!owner) return;
    DropDeadOwners();
    std::erase_if(handlers_, [owner](const auto& h) { return h->owner == owner; });
}

void Event::Invoke() {
    if (handlers_.empty()) return;
    // The snapshot shares the handlers, so removing or adding during the raise changes the
    // list for the next raise only.
    const std::vector<std::shared_ptr<const Handler>> snapshot = handlers_;
    const std::string callback = name_ + " handler";
    bool sawDead = false;
    for (const auto& h : snapshot) {
        if (!h->OwnerAlive()) {
            sawDead = true;
            continue;
        }
        try {
            h->call();
        } catch (...) {
            ReportFault(h->OwnerAlive() ? h->owner : nullptr, callback, std::current_exception());
        }
    }
    if (sawDead) DropDeadOwners();
}

void Event::Clear() noexcept { handlers_.clear(); }

std::size_t Event::handlerCount() const noexcept {
    return static_cast<std::size_t>(
        std::count_if(handlers_.begin(), handlers_.end(), [](const auto& h) { return h->OwnerAlive(); }));
}

void Event::DropDeadOwners() {
    std::erase_if(handlers_, [](const auto& h) { return !h->OwnerAlive(); });
}

} // namespace platform
