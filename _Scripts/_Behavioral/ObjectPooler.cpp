/*
 * Start fills one queue of inactive copies per tag, and each request takes a live copy from the
 * front, places it and returns it to the back. PlayFromPool builds on SpawnFromPool and only adds
 * starting the particles. Start has to run before the first request, or the tag is not found.
 */
#include "_Behavioral/ObjectPooler.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ParticleSystem.h"

void ObjectPooler::Awake() {
    if (Instance && Instance.get() != this) platform::Destroy(*Instance);
    Instance = this;
}

void ObjectPooler::Start() {
    poolDictionary.clear();
    for (const Pool& pool : pools) {
        // Scene set-up mistakes: said once here, rather than a request failing later unexplained.
        if (poolDictionary.contains(pool.tag)) {
            platform::Log::Warning(Describe() + ": a second pool tagged \"" + pool.tag +
                                   "\"; its copies join the first pool's queue");
        }
        if (pool.size < 1) {
            platform::Log::Warning(Describe() + ": pool \"" + pool.tag +
                                   "\" has no copies; it hands out nothing");
        }
        // A repeated tag finds the queue made before, so its copies are appended to it.
        auto& queue = poolDictionary[pool.tag];
        for (int i = 0; i < pool.size; ++i) {
            platform::SceneObject& copy = platform::Instantiate(pool.prefab, pool.currentParent.get());
            copy.SetActive(false);
            queue.emplace_back(&copy);
        }
    }
}

platform::SceneObject* ObjectPooler::SpawnFromPool(const std::string& tag, const platform::Vector3& position,
                                                   const platform::Quaternion& rotation) {
    const auto found = poolDictionary.find(tag);
    if (found == poolDictionary.end()) {
        platform::Log::Error("Pool with tag " + tag + " doesn't exicst.");
        return nullptr;
    }
    auto& queue = found->second;
    // A copy destroyed by something else (an effect that removes itself) is dropped rather
    // than handed out as a dead object; a pool left with none hands out nothing.
    while (!queue.empty() && !queue.front())
        queue.pop_front();
    // The tag exists but no live copy is left, as with a pool of size 0: null, without the error
    // line an unknown tag gets.
    if (queue.empty()) return nullptr;
    platform::SceneObject& copy = *queue.front();
    queue.pop_front();
    // The first pool with the tag decides the parent, also for copies that a second pool of that
    // tag added.
    const auto pool = std::find_if(pools.begin(), pools.end(), [&](const Pool& p) { return p.tag == tag; });
    if (pool != pools.end()) copy.transform().SetParent(pool->currentParent.get());
    if (!copy.activeInHierarchy()) copy.SetActive(true);
    copy.transform().SetPosition(position);
    copy.transform().SetRotation(rotation);
    // Requeued at once, while still in use: with copies A, B and C, the fourth request gets A
    // again.
    queue.emplace_back(&copy);
    return &copy;
}

platform::SceneObject* ObjectPooler::PlayFromPool(const std::string& tag, const platform::Vector3& position) {
    platform::SceneObject* effect = SpawnFromPool(tag, position, platform::Math::Identity());
    if (effect) {
        if (auto* particles = effect->GetComponent<platform::ParticleSystem>()) particles->Play();
    }
    return effect;
}
