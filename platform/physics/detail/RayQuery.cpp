/*
 * Turns a ray into a sorted list of hits, at most one per collider. Cast normalises the direction,
 * picks a finite end point and runs Bullet's ray test with a callback that maps what was struck
 * back to a collider state and filters it there. The callback gathers hits as fractions of the
 * ray, which Cast then sorts and converts to distances and points. Poses and attachments are those
 * Bullet holds at the time, so scene changes must be pushed beforehand.
 */
#include "platform/physics/detail/RayQuery.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/physics/detail/Access.h"
#include "platform/physics/detail/WorldState.h"

namespace platform::detail {

namespace {

struct Found {
    ColliderState* collider;
    float fraction;
    btVector3 normal;
};

class FilteredRay : public btCollisionWorld::RayResultCallback {
public:
    FilteredRay(LayerMask mask, TriggerQuery triggers, bool nearestOnly)
        : mask_(mask), triggers_(triggers), nearestOnly_(nearestOnly) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const auto* p = static_cast<const Proxy*>(object->getUserPointer());
        // A body passes here whatever its layer, because its members may differ in layer; the
        // member actually hit is checked in addSingleResult.
        return p && (p->body || Accepts(*p->collider));
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const auto* p = static_cast<const Proxy*>(r.m_collisionObject->getUserPointer());
        ColliderState* c = p->collider;
        if (!c) {
            // A body's compound: Bullet names the child hit as the "triangle" index.
            const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            const auto& members = p->body->members;
            if (child >= 0 && static_cast<std::size_t>(child) < members.size())
                c = members[static_cast<std::size_t>(child)];
        }
        // Returning the fraction unchanged leaves the ray unclipped, so a rejected collider cannot
        // hide an accepted one behind it.
        if (!c || !Accepts(*c)) return m_closestHitFraction;
        const btVector3 normal =
            normalInWorldSpace ? r.m_hitNormalLocal
                               : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // A collider reported again keeps its nearest hit, so the result holds it once.
        auto it = std::find_if(found.begin(), found.end(), [&](const Found& f) { return f.collider == c; });
        if (it == found.end()) {
            found.push_back({c, r.m_hitFraction, normal});
        } else if (r.m_hitFraction < it->fraction) {
            *it = {c, r.m_hitFraction, normal};
        }
        // Shortening the ray lets Bullet skip whatever lies farther. When every hit is wanted the
        // fraction must stay at its starting 1, or colliders behind the first would be lost.
        if (nearestOnly_) m_closestHitFraction = std::min(m_closestHitFraction, r.m_hitFraction);
        m_collisionObject = r.m_collisionObject;
        return m_closestHitFraction;
    }

    std::vector<Found> found;

private:
    bool Accepts(const ColliderState& c) const {
        return c.registered && mask_.Contains(c.owner.object().layer()) &&
               !(c.trigger && triggers_ == TriggerQuery::Ignore);
    }

    LayerMask mask_;
    TriggerQuery triggers_;
    bool nearestOnly_;
};

/// How far an unlimited ray has to reach to pass every object: to the far side of the box
/// that holds them all. Bullet's ray test needs an end point, and one absurdly far away costs
/// precision.
float ReachOfWorld(const WorldState& w, const Vector3& origin) {
    btVector3 lo, hi;
    w.broadphase->getBroadphaseAabb(lo, hi);
    float reach = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 point{(corner & 1) ? hi.x() : lo.x(), (corner & 2) ? hi.y() : lo.y(),
                            (corner & 4) ? hi.z() : lo.z()};
        // No point of the box is farther away than its farthest corner. With corners (0,0,0) and
        // (3,4,0) seen from the first, the reach is 5, and the extra 1 puts the end point past the
        // far side.
        reach = std::max(reach, glm::length(point - origin));
    }
    return reach + 1.0f;
}

} // namespace

std::vector<RaycastHit> RayQuery::Cast(WorldState& w, const Vector3& origin, const Vector3& direction,
                                       float maxDistance, LayerMask mask, TriggerQuery triggers,
                                       bool nearestOnly) {
    const float length = glm::length(direction);
    // The negated comparisons turn away NaN as well as zero and negative values, and keep the
    // division below from a zero length.
    if (!(length > 1e-12f) || !(maxDistance > 0) || w.world->getNumCollisionObjects() == 0) return {};
    const Vector3 unit = direction / length;
    const float reach = std::isfinite(maxDistance) ? maxDistance : ReachOfWorld(w, origin);
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + unit * reach);

    FilteredRay ray(mask, triggers, nearestOnly);
    w.world->rayTest(from, to, ray);

    std::sort(ray.found.begin(), ray.found.end(), [](const Found& a, const Found& b) {
        // Equal fractions fall back to creation order, so the result does not depend on the order
        // in which Bullet reported the hits.
        return a.fraction != b.fraction ? a.fraction < b.fraction : a.collider->serial < b.collider->serial;
    });
    // A farther collider reported before the nearest one is still in the list, so it is cut off
    // after sorting.
    if (nearestOnly && ray.found.size() > 1) ray.found.resize(1);
    std::vector<RaycastHit> hits;
    hits.reserve(ray.found.size());
    for (const Found& f : ray.found) {
        RaycastHit hit;
        // The fraction counts along the ray as cast: 0.25 of a reach of 20 is a distance of 5.
        hit.distance = f.fraction * reach;
        hit.point = origin + unit * hit.distance;
        hit.normal = glm::length(FromBullet(f.normal)) > 0 ? glm::normalize(FromBullet(f.normal)) : -unit;
        hit.collider = f.collider->owner;
        hits.push_back(std::move(hit));
    }
    return hits;
}

} // namespace platform::detail
