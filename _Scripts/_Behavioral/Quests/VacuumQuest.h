#pragma once
// VacuumQuest: vacuuming the house's dust piles. It hands the character the vacuum cleaner,
// slows it by 1.5 and opens the house; every pile the nozzle sucks in is one unit of level
// progress. The piles count on from the furniture quest before it, which leaves the counter
// where it was, so `trashCount` is the furniture pieces and the piles together.
//
// The slowdown is not given back when the quest ends: the character walks 1.5 slower until its
// speed is next set from the stats (an upgrade, or the next load).

#include "QuestManager.h"
#include "_Behavioral/Quests/HouseOpening.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
}

class VacuumQuest : public QuestManager, public HouseOpening {
public:
    /// Progress goal: the units counted when the last pile is sucked in.
    int trashCount = 0;
    /// The dust piles, shown at start, so that they do not lie about the rooms the earlier
    /// quests are building. May be unset.
    platform::Ref<platform::SceneObject> dirtObject;

    /// Vacuum in hand, the goal set, 1.5 slower, the house open, the piles shown, the caption.
    void StartQuest() override;
    /// Empties the bar and puts the vacuum away.
    void EndQuest() override;

    /// Taken off the character's speed at start.
    static constexpr float kSlowdown = 1.5f;
};
