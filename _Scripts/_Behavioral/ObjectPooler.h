#pragma once
// ObjectPooler: ready-made copies of short-lived effects (the "Smoke" puff of a placed floor
// piece or furniture), so showing one costs no creation.
//
// Each pool is a first-in first-out queue of copies under a tag. Taking one recycles the
// oldest copy and puts it straight back at the end of its queue: a pool of n shows at most n
// effects at once, and the (n + 1)-th request moves the first copy wherever it is. Copies are
// never put away by the pool; an effect stays until it ends by itself or is taken again.
//
// The newest pooler wins: waking destroys the pooler that held `Instance` before.

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace platform {
class SceneObject;
class Transform;
} // namespace platform

class ObjectPooler : public platform::Component {
public:
    struct Pool {
        /// The key callers ask for.
        std::string tag;
        /// What each copy is made from.
        platform::Template prefab;
        /// Number of copies, at least 1.
        int size = 1;
        /// Parent of the copies.
        platform::Ref<platform::Transform> currentParent;
    };

    /// The live pooler.
    static inline platform::Ref<ObjectPooler> Instance;

    /// Set on the scene; read once, before the first frame.
    std::vector<Pool> pools;
    /// One queue a pool, oldest copy first; filled before the first frame.
    std::map<std::string, std::deque<platform::Ref<platform::SceneObject>>, std::less<>> poolDictionary;

    void Awake() override;
    /// Makes every pool's copies, inactive, under its parent.
    void Start() override;

    /// The oldest copy of pool `tag`, active, at world `position` and `rotation`, now the newest
    /// of its queue; null (after an error line) when no pool has that tag. The caller starts
    /// the effect.
    /// A copy of pool `tag` at `position`, unturned, with its particle system started: the puff
    /// of a placed piece. Null when no pool has that tag (after SpawnFromPool's error line).
    platform::SceneObject* PlayFromPool(const std::string& tag, const platform::Vector3& position);
    platform::SceneObject* SpawnFromPool(const std::string& tag, const platform::Vector3& position,
                                         const platform::Quaternion& rotation);
};
