#pragma once
// TrashQuest: clearing the junk out of the house. It opens the house (the outer blocker goes,
// the door becomes solid so the character pushes it open), shows the junk and the dumpster,
// hands the character its hammer, and counts every piece of trash that lands in the dumpster.

#include "QuestManager.h"
#include "_Behavioral/Quests/HouseOpening.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
}

class TrashQuest : public QuestManager, public HouseOpening {
public:
    /// Trash pieces that fill the level progress bar.
    int trashNumber = 0;
    /// The junk, the breakables and the dumpster: shown at the start, hidden at the end.
    platform::Ref<platform::SceneObject> trashObject;
    /// Where the first-time arrow points.
    platform::Ref<platform::SceneObject> onBoardingObject;

    /// Opens the house, shows the junk, hands out the hammer and sets the goal.
    void StartQuest() override;
    /// Empties the bar, takes the hammer back and hides what is left of the junk.
    void EndQuest() override;
};
