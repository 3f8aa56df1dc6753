/*
 * Reduces Bullet's contact manifolds to collider pairs and tells components when those pairs
 * begin, last and end. Collect filters the contacts and orders each pair by serial; Step merges
 * the result with pairs_, installs the new list and only then runs handlers. Handlers can shrink
 * pairs_ through Forget, so enters, stays and collision enters look their pair up again for each
 * side. The heardA and heardB flags tie every exit to an enter that side was sent, and Forget only
 * queues exits in owed_, which Step drains at its start and end.
 */
#include "platform/physics/detail/ContactTracker.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/physics/Collision.h"
#include "platform/physics/detail/Access.h"

namespace platform::detail {

namespace {

// Bullet keeps a contact point until it drifts past its breaking distance; a trigger counts as
// overlapping only while some point actually penetrates (or just touches).
bool Penetrating(const btManifoldPoint& point) { return point.getDistance() <= 0; }

// A proxy stands for one collider or for a whole body. For a body, the contact's child index picks
// the member, so members must stay in the order of the compound's children. Without a usable index
// only a sole member is unambiguous; otherwise the result is null and Collect skips the point.
ColliderState* Resolve(const Proxy* proxy, int childIndex) {
    if (!proxy) return nullptr;
    if (proxy->collider) return proxy->collider;
    const auto& members = proxy->body->members;
    if (childIndex >= 0 && static_cast<std::size_t>(childIndex) < members.size()) {
        return members[static_cast<std::size_t>(childIndex)];
    }
    return members.size() == 1 ? members.front() : nullptr;
}

// Uses the velocity recorded for the step, since Bullet's current one already includes the
// contact's response.
Vector3 VelocityOf(const ColliderState& c) { return c.body ? c.body->stepVelocity : Vector3{0, 0, 0}; }
bool Dynamic(const ColliderState& c) { return c.body && c.body->dynamic; }

bool TakesPart(const Collider& c) { return Access::State(c).registered; }

// Stops handlers that keep causing new exits from looping forever; what is left stays in owed_ for
// the next DeliverOwed.
constexpr int kOwedPasses = 16;

} // namespace

std::vector<Overlap> ContactTracker::Collect(btCollisionDispatcher& dispatcher) {
    std::vector<Overlap> out;
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        const int points = manifold->getNumContacts();
        if (points == 0) continue;
        const auto* p0 = static_cast<const Proxy*>(manifold->getBody0()->getUserPointer());
        const auto* p1 = static_cast<const Proxy*>(manifold->getBody1()->getUserPointer());
        for (int j = 0; j < points; ++j) {
            const btManifoldPoint& point = manifold->getContactPoint(j);
            ColliderState* c0 = Resolve(p0, point.m_index0);
            ColliderState* c1 = Resolve(p1, point.m_index1);
            if (!c0 || !c1 || c0 == c1 || !c0->registered || !c1->registered) continue;
            // Colliders of one body move together and never form a pair.
            if (c0->body && c0->body == c1->body) continue;
            const bool trigger = c0->trigger || c1->trigger;
            if (trigger) {
                // Skips to the manifold's next point, so one separated point does not hide another
                // that penetrates. Two bodiless colliders never trigger each other.
                if (!Penetrating(point) || (!c0->body && !c1->body)) continue;
            } else if (!Dynamic(*c0) && !Dynamic(*c1)) {
                // Solid contacts count only with a dynamic side: kinematic against kinematic, or
                // against a bodiless collider, reports nothing.
                continue;
            }
            // Bullet's normal points from body 1 toward body 0.
            const Vector3 normal = FromBullet(point.m_normalWorldOnB);
            const Vector3 at = FromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
            // Bullet's body order is arbitrary, so sides are sorted by serial. If body 0 has
            // serial 9 and body 1 has 4, lo is body 1's collider and the normal is flipped to keep
            // pointing from hi to lo.
            const bool zeroIsLo = c0->serial < c1->serial;
            Overlap o;
            o.lo = zeroIsLo ? c0 : c1;
            o.hi = zeroIsLo ? c1 : c0;
            o.kind = trigger ? PairKind::Trigger : PairKind::Collision;
            o.point = at;
            o.normal = zeroIsLo ? normal : -normal;
            o.loVelocity = VelocityOf(*o.lo);
            o.hiVelocity = VelocityOf(*o.hi);
            out.push_back(o);
            break; // one point a manifold is enough to know the pair touches
        }
    }
    return out;
}

bool ContactTracker::Live(std::uint64_t lo, std::uint64_t hi) noexcept {
    const Pair* p = Find(lo, hi);
    return p && p->a && p->b && TakesPart(*p->a.get()) && TakesPart(*p->b.get());
}

ContactTracker::Pair* ContactTracker::Find(std::uint64_t lo, std::uint64_t hi) noexcept {
    // Relies on pairs_ being sorted by (lo, hi). The returned pointer holds only until pairs_
    // changes, which any handler may cause.
    const auto it = std::lower_bound(pairs_.begin(), pairs_.end(), std::pair{lo, hi},
                                     [](const Pair& p, const std::pair<std::uint64_t, std::uint64_t>& key) {
                                         return std::pair{p.lo, p.hi} < key;
                                     });
    return it != pairs_.end() && it->lo == lo && it->hi == hi ? &*it : nullptr;
}

void ContactTracker::Step(std::vector<Overlap> overlaps) {
    figures_ = {};
    DeliverOwed();

    auto key = [](const Overlap& o) { return std::pair{o.lo->serial, o.hi->serial}; };
    // One pair can show up in several manifolds. Sorting puts duplicates side by side, and being
    // stable it lets the first one found supply the point and normal.
    std::stable_sort(overlaps.begin(), overlaps.end(),
                     [&](const Overlap& a, const Overlap& b) { return key(a) < key(b); });
    overlaps.erase(std::unique(overlaps.begin(), overlaps.end(),
                               [&](const Overlap& a, const Overlap& b) { return key(a) == key(b); }),
                   overlaps.end());

    std::vector<Pair> next;
    next.reserve(overlaps.size());
    std::vector<Pair> ended;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> entered, stayed;
    std::vector<Overlap> touched;
    // A new trigger pair is queued for both enter and stay, so it gets both in its first step. Its
    // heard flags start false until Enter sets them.
    auto begin = [&](const Overlap& o) {
        Pair p;
        p.lo = o.lo->serial;
        p.hi = o.hi->serial;
        p.a = Ref<Collider>(o.lo->owner);
        p.b = Ref<Collider>(o.hi->owner);
        p.kind = o.kind;
        next.push_back(std::move(p));
        if (o.kind == PairKind::Trigger) {
            entered.push_back(key(o));
            stayed.push_back(key(o));
        } else {
            touched.push_back(o);
        }
    };
    // Both lists are sorted, so one pass compares them. Old (1,2), (3,4) against new (3,4), (5,6)
    // ends (1,2), keeps (3,4) and begins (5,6). Appending in this order also leaves next sorted,
    // as Find needs.
    std::size_t old = 0;
    for (const Overlap& o : overlaps) {
        while (old < pairs_.size() && std::pair{pairs_[old].lo, pairs_[old].hi} < key(o)) {
            // Collision pairs have no exit callback, so they are dropped without a word.
            if (pairs_[old].kind == PairKind::Trigger) ended.push_back(std::move(pairs_[old]));
            ++old;
        }
        if (old < pairs_.size() && std::pair{pairs_[old].lo, pairs_[old].hi} == key(o)) {
            Pair& p = pairs_[old++];
            if (p.kind == o.kind) {
                if (p.kind == PairKind::Trigger) stayed.push_back(key(o));
                // Moving the old pair carries its heard flags over; a fresh one would lose the
                // later exit.
                next.push_back(std::move(p));
                continue;
            }
            // A collider switched between trigger and solid: the old kind of contact ends.
            if (p.kind == PairKind::Trigger) ended.push_back(std::move(p));
        }
        begin(o);
    }
    for (; old < pairs_.size(); ++old) {
        if (pairs_[old].kind == PairKind::Trigger) ended.push_back(std::move(pairs_[old]));
    }
    // Installed before any handler runs, so that Live and Forget work on this step's pairs. Ended
    // pairs are no longer in it, which is why Exit does its own checks.
    pairs_ = std::move(next);
    figures_.pairs = static_cast<int>(pairs_.size());

    for (const Pair& p : ended)
        Exit(p);
    for (const auto& [lo, hi] : entered)
        Enter(lo, hi);
    for (const auto& [lo, hi] : stayed)
        Stay(lo, hi);
    for (const Overlap& o : touched)
        Touch(o);
    DeliverOwed();
    // Counted again because handlers may have dropped pairs.
    figures_.pairs = static_cast<int>(pairs_.size());
}

// Calls the components on the collider's object, then those on its body's object if that is
// another one. With three active components on the first and two on the second, events grows by
// one and calls by five.
template <typename Call, typename Valid>
void ContactTracker::Deliver(Collider& self, const char* callback, Call call, Valid valid) {
    if (!valid()) return;
    ++figures_.events;
    SceneObject* objects[2] = {&self.object(), nullptr};
    if (const BodyState* body = Access::State(self).body; body && &body->owner.object() != objects[0]) {
        objects[1] = &body->owner.object();
    }
    for (SceneObject* object : objects) {
        if (!object || !object->activeInHierarchy()) continue;
        // By index: a handler may add components to its own object.
        for (std::size_t i = 0; i < object->components().size(); ++i) {
            Component& c = *object->components()[i];
            if (!c.isActiveAndEnabled()) continue;
            RunGuarded(c, callback, [&] { call(c); });
            ++figures_.calls;
            // Once a handler breaks the pair, the remaining components hear nothing.
            if (!valid()) return;
        }
    }
}

void ContactTracker::Enter(std::uint64_t lo, std::uint64_t hi) {
    auto valid = [&] { return Live(lo, hi); };
    for (int side = 0; side < 2; ++side) {
        Pair* p = Find(lo, hi);
        if (!p || !valid()) return;
        (side == 0 ? p->heardA : p->heardB) = true;
        Collider& self = side == 0 ? *p->a.get() : *p->b.get();
        Collider& other = side == 0 ? *p->b.get() : *p->a.get();
        Deliver(
            self, "OnTriggerEnter", [&](Component& c) { c.OnTriggerEnter(other); }, valid);
    }
}

void ContactTracker::Stay(std::uint64_t lo, std::uint64_t hi) {
    auto valid = [&] { return Live(lo, hi); };
    for (int side = 0; side < 2; ++side) {
        Pair* p = Find(lo, hi);
        // A side that was not sent the enter gets no stay either.
        if (!p || !valid() || !(side == 0 ? p->heardA : p->heardB)) continue;
        Collider& self = side == 0 ? *p->a.get() : *p->b.get();
        Collider& other = side == 0 ? *p->b.get() : *p->a.get();
        Deliver(
            self, "OnTriggerStay", [&](Component& c) { c.OnTriggerStay(other); }, valid);
    }
}

void ContactTracker::Touch(const Overlap& overlap) {
    const std::uint64_t lo = overlap.lo->serial, hi = overlap.hi->serial;
    auto valid = [&] { return Live(lo, hi); };
    for (int side = 0; side < 2; ++side) {
        Pair* p = Find(lo, hi);
        if (!p || !valid()) return;
        Collider& self = side == 0 ? *p->a.get() : *p->b.get();
        Collider& other = side == 0 ? *p->b.get() : *p->a.get();
        Collision collision;
        collision.collider = other;
        collision.rigidbody = Access::State(other).body ? &Access::State(other).body->owner : nullptr;
        collision.point = overlap.point;
        // Each side sees a normal pointing toward itself, and the other's velocity minus its own:
        // if lo moves at 2 along x into a resting hi, lo gets -2 and hi gets +2.
        collision.normal = side == 0 ? overlap.normal : -overlap.normal;
        collision.relativeVelocity =
            side == 0 ? overlap.hiVelocity - overlap.loVelocity : overlap.loVelocity - overlap.hiVelocity;
        Deliver(
            self, "OnCollisionEnter", [&](Component& c) { c.OnCollisionEnter(collision); }, valid);
    }
}

void ContactTracker::Exit(const Pair& pair) {
    for (int side = 0; side < 2; ++side) {
        if (!(side == 0 ? pair.heardA : pair.heardB)) continue;
        const Ref<Collider>& self = side == 0 ? pair.a : pair.b;
        const Ref<Collider>& other = side == 0 ? pair.b : pair.a;
        // Only the recipient must still take part; the other collider may be switched off but has
        // to exist, as it is passed to the handler.
        auto valid = [&] { return self && other && TakesPart(*self.get()); };
        if (!valid()) continue;
        Collider& otherCollider = *other.get();
        Deliver(
            *self.get(), "OnTriggerExit", [&](Component& c) { c.OnTriggerExit(otherCollider); }, valid);
    }
}

void ContactTracker::Forget(const ColliderState& collider, bool silent) {
    const std::uint64_t serial = collider.serial;
    std::erase_if(pairs_, [&](const Pair& p) {
        if (p.lo != serial && p.hi != serial) return false;
        if (!silent && p.kind == PairKind::Trigger) {
            const bool gone = p.lo == serial;
            // The exit goes to the side that remains, and only if it heard the enter; the collider
            // being forgotten gets none.
            if (gone ? p.heardB : p.heardA) owed_.push_back({gone ? p.b : p.a, gone ? p.a : p.b});
        }
        return true;
    });
}

void ContactTracker::DeliverOwed() {
    // An exit handler may switch off more colliders; their exits follow, within a bound.
    for (int pass = 0; pass < kOwedPasses && !owed_.empty(); ++pass) {
        std::vector<OwedExit> owed;
        // Handlers can reach Forget, which appends to owed_, so the loop walks a list they cannot
        // touch.
        owed.swap(owed_);
        for (const OwedExit& e : owed) {
            auto valid = [&] { return e.recipient && e.other && TakesPart(*e.recipient.get()); };
            if (!valid()) continue;
            Collider& other = *e.other.get();
            Deliver(
                *e.recipient.get(), "OnTriggerExit", [&](Component& c) { c.OnTriggerExit(other); }, valid);
        }
    }
}

void ContactTracker::Clear() noexcept {
    pairs_.clear();
    owed_.clear();
}

} // namespace platform::detail
