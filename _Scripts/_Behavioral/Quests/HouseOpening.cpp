/*
 * Swaps the house's outer blocker for a solid door; an unset reference skips its own half and
 * leaves the other working.
 */
#include "_Behavioral/Quests/HouseOpening.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"

void HouseOpening::OpenHouse() const {
    if (platform::Collider* blocker = houseCollider.get()) blocker->object().SetActive(false);
    if (platform::BoxCollider* door = doorCollider.get()) door->SetEnabled(true);
}
