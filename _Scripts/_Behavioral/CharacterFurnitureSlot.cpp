#include "_Behavioral/CharacterController.h"
#include "_Behavioral/FurnitureOpener.h"
#include "_Behavioral/ObjectPooler.h"
#include "_Managers/AudioManager.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"

namespace {
// The box hops in an arc: up and halfway over, then down onto the slot.
constexpr float kHopHeight = 0.5f;
constexpr float kHopUp = 0.2f;
constexpr float kHopDown = 0.3f;
// The puff rises from just under the slot, so it wraps the furniture's foot.
constexpr platform::Vector3 kSmokeBelow{0, 0.5f, 0};
} // namespace

void CharacterController::PlaceFurnitureBox(platform::Collider& slot) {
    // Entered and stayed in are both asked: a slot switched off earlier in the same step has
    // its piece already.
    if (junkCapacity <= 0 || !slot.enabled()) return;
    platform::SceneObject* point = collectPoint.get();
    if (!point || point->transform().childCount() == 0) return;
    slot.SetEnabled(false);

    platform::SceneObject& box = point->transform().GetChild(point->transform().childCount() - 1).object();
    const platform::Vector3 p = box.transform().position();
    const platform::Vector3 q = slot.transform().position();
    box.transform().SetParent(&slot.transform());

    platform::Ref<FurnitureOpener> opener = slot.object().GetComponent<FurnitureOpener>();
    if (!opener)
        platform::Log::Error(
            slot.object().Path() +
            ": a furniture slot without a FurnitureOpener, so the box brought there opens nothing");

    platform::Ref<platform::SceneObject> flying = box;
    platform::Tween::Move(box, {(p.x + q.x) / 2, p.y + kHopHeight, (p.z + q.z) / 2}, kHopUp)
        .SetEase(platform::Ease::Linear)
        .OnComplete([flying, opener, q] {
            platform::SceneObject* hopping = flying.get();
            if (!hopping) return;
            platform::Tween::Move(*hopping, q, kHopDown)
                .SetEase(platform::Ease::Linear)
                .OnComplete([flying, opener, q] {
                    if (AudioManager* audio = AudioManager::instance.get()) audio->PlayFurnitureAudio();
                    if (FurnitureOpener* unfolding = opener.get()) unfolding->OpenFurniture();
                    platform::SetActive(flying, false);
                    if (ObjectPooler* pool = ObjectPooler::Instance.get())
                        pool->PlayFromPool("Smoke", q - kSmokeBelow);
                });
        });

    junkCapacity -= 1;
    if (junkCapacity <= 0) CarryItem(false);
    itemNumber -= lastHeight;
    IncreaseLevelProgress();
}
