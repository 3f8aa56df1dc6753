#include "_Behavioral/Quests/AuctionQuest.h"

#include "_Behavioral/CharacterController.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"

namespace {
constexpr float kTableDelay = 0.6f;
constexpr float kTableMove = 0.6f;
} // namespace

void AuctionQuest::StartQuest() {
    FindCharacter();
    platform::SetActive(auctionParent, true);
    platform::SceneObject* table = saleTable.get();
    platform::SceneObject* point = saleObjectPoint.get();
    if (table && point) {
        platform::Tween::Move(table->transform(), point->transform().position(), kTableMove)
            .SetDelay(kTableDelay)
            .SetOwner(*this)
            .OnComplete([this] { platform::SetActive(characters, true); });
    } else {
        // Without a table to wait for, the bidders need not wait either.
        platform::SetActive(characters, true);
    }
    // The arrow at the sale point (2 s, on every auction) comes with the onboarding guide.
    QuestManager::StartQuest();
}
