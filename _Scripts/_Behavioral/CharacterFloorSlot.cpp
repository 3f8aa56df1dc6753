// CharacterController, continued: laying a carried floor piece on a floor slot.
#include "_Behavioral/CharacterController.h"
#include "_Behavioral/ObjectPooler.h"
#include "_Behavioral/ObjectSpectations.h"
#include "_Managers/AudioManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tween.h"

namespace {

// The piece hops up as it leaves the arms and comes down onto the slot.
constexpr float kHop = 1.2f;
constexpr float kUpTime = 0.2f;
constexpr float kDownTime = 0.3f;
constexpr float kSettleTime = 0.45f;
// The themed level's pieces are modelled at a hundredth of a metre and a bit; everywhere else a
// laid piece settles a little smaller than the slot, which shows the grout.
constexpr float kThemedScale = 350;
constexpr float kScale = 0.9f;
const platform::Vector3 kSmokeBelow{0, 0.5f, 0};

} // namespace

void CharacterController::PlaceFloorPiece(platform::Collider& slotCollider) {
    // Entered and stayed in are both asked: a slot switched off by an earlier call of the same
    // step (the other of the character's colliders) has its piece already.
    if (junkCapacity <= 0 || !slotCollider.enabled()) return;
    platform::SceneObject* point = collectPoint.get();
    if (!point || point->transform().childCount() == 0) return;

    // Each slot takes one piece.
    slotCollider.SetEnabled(false);
    platform::SceneObject& slot = slotCollider.object();
    platform::Transform& piece = point->transform().GetChild(point->transform().childCount() - 1);
    const platform::Vector3 p = piece.position();
    const platform::Vector3 q = slot.transform().position();

    if (auto* spectations = slot.GetComponent<ObjectSpectations>()) {
        if (std::shared_ptr<platform::Material> material = spectations->GetMaterial()) {
            for (auto* renderer : piece.object().GetComponentsInChildren<platform::MeshRenderer>())
                renderer->SetSharedMaterial(material);
        }
    } else {
        // The piece is still laid, so the level can be finished; only the slot's room never
        // learns of it and the piece keeps its own look.
        platform::Log::Warning(
            slot.Path() + ": a floor slot without ObjectSpectations; the piece laid there takes no design");
    }
    piece.SetParent(&slot.transform());

    const platform::Ref<platform::SceneObject> laidOn = slot;
    const platform::Ref<platform::Transform> flying = piece;
    platform::Tween::Move(piece, {(p.x + q.x) / 2, p.y + kHop, (p.z + q.z) / 2}, kUpTime)
        .SetEase(platform::Ease::Linear)
        .OnComplete([flying, laidOn, q] {
            if (!flying) return;
            platform::Tween::Move(*flying, q, kDownTime)
                .SetEase(platform::Ease::Linear)
                .OnComplete([flying, laidOn, q] {
                    if (AudioManager* audio = AudioManager::instance.get()) audio->PlayWoodAudio();
                    if (laidOn) {
                        if (auto* tile = laidOn->GetComponent<platform::MeshRenderer>())
                            tile->SetEnabled(true);
                    }
                    if (flying) flying->object().SetActive(false);
                    if (ObjectPooler* pool = ObjectPooler::Instance.get())
                        pool->PlayFromPool("Smoke", q - kSmokeBelow);
                });
        });
    const float s = isTarrowLevel ? kThemedScale : kScale;
    platform::Tween::Scale(piece, s, kSettleTime);
    platform::Tween::LocalRotate(piece, {0, 0, 0}, kSettleTime);

    junkCapacity -= 1;
    if (junkCapacity <= 0) CarryItem(false);
    itemNumber -= lastHeight;
    IncreaseLevelProgress();
}
