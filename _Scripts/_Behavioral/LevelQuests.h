#pragma once
// LevelQuests: on the root of every level object, the level's quests in the order they are
// played and its price.

#include <vector>

#include "QuestManager.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class LevelQuests : public platform::Component {
public:
    /// The quests in play order. The level choice reads them by position: 1 trash, 2 floor,
    /// 3 wall, 4 furniture.
    std::vector<platform::Ref<QuestManager>> quests;
    /// Price of the level in the level choice.
    int levelMoney = 0;
    /// Designer figures that nothing reads.
    int earnedMoney = 0;
    int tip = 0;
};
