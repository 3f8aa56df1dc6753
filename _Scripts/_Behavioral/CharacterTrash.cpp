// CharacterController, continued: breaking junk with the hammer and dropping the carried trash
// into a trash remover.
#include "_Behavioral/BreakObject.h"
#include "_Behavioral/CharacterController.h"
#include "_Behavioral/DestructableObject.h"
#include "_Managers/UIManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"

namespace {
// How fast the model turns to face the junk: this share of the way per second of physics.
constexpr float kFaceRate = 10;
// The layer of the character's controller that plays the swing.
constexpr int kMotionLayer = 0;
constexpr float kDropTime = 0.15f;
// Each carried piece leaves a little after the one above it, so the pile pours in.
constexpr float kDropStep = 0.01f;
} // namespace

void CharacterController::HandToHitRelay(platform::Collider& destructable) {
    platform::Animator* animator = anim.get();
    BreakObject* relay = animator ? animator->GetComponent<BreakObject>() : nullptr;
    if (!relay) return;
    relay->destructableObject = destructable.object().GetComponent<DestructableObject>();
}

void CharacterController::FaceDestructable(platform::Collider& destructable) {
    if (platform::Transform* holder = modelHolder_.get()) {
        platform::Vector3 toward = destructable.transform().position() - transform().position();
        toward.y = 0;
        if (glm::dot(toward, toward) > 1e-8f) {
            holder->SetRotation(platform::Math::Slerp(holder->rotation(),
                                                      platform::Math::LookRotation(toward),
                                                      kFaceRate * platform::Time::fixedDeltaTime));
        }
    }
    platform::Animator* a = anim.get();
    if (canHit) {
        if (a) a->SetTrigger("Hit");
        canHit = false;
        return;
    }
    // Letting go of the pointer sets "Idle" at once, which can end a swing before its blow; while
    // the character still stands at the junk it swings again, or it would stand there for good.
    if (a && a->GetCurrentStateName(kMotionLayer) != "Hit") a->SetTrigger("Hit");
}

void CharacterController::EnterTrashRemover(platform::Collider& remover) {
    const platform::Transform& t = remover.transform();
    if (t.childCount() == 0) {
        platform::Log::Error(remover.object().Path() +
                             ": a trash remover needs its drop point as child 0, so nothing is dropped");
        return;
    }
    trashMovePoint = t.GetChild(0).object();
    RemoveTrashes();
}

void CharacterController::RemoveTrashes() {
    platform::SceneObject* carried = collectPoint.get();
    platform::SceneObject* drop = trashMovePoint.get();
    if (!carried || !drop || carried->transform().childCount() == 0) return;

    const int count = carried->transform().childCount();
    platform::Ref<CharacterController> self = *this;
    for (int i = 0; i < count; ++i) {
        platform::Transform& last = carried->transform().GetChild(carried->transform().childCount() - 1);
        platform::Ref<platform::SceneObject> piece = last.object();
        last.SetParent(&drop->transform());
        junkCapacity -= 1;
        platform::Tween::LocalMove(last, platform::Math::Zero, kDropTime)
            .SetDelay(static_cast<float>(i) * kDropStep)
            .OnComplete([self, piece] {
                if (CharacterController* character = self.get()) {
                    if (character->junkCapacity <= 0 && character->isHolding) character->CarryItem(false);
                    character->IncreaseLevelProgress();
                }
                platform::SetActive(piece, false);
            });
    }
    itemNumber = 0;
    if (UIManager* hud = UIManager::instance.get()) hud->OpenFullText(false);
}
