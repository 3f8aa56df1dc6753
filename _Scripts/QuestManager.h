#pragma once
// QuestManager: the base of every quest kind of a house level. The quests never call the
// sequencer themselves: their work fills the HUD's level progress bar, and a full bar asks
// LevelManager to end the running quest and start the next.

#include <string>

#include "platform/core/Component.h"

class QuestManager : public platform::Component {
public:
    /// The caption the HUD shows while the quest runs.
    std::string questText;

    /// Shows the caption in the HUD's quest banner (when a HUD exists). Quest kinds set
    /// themselves up first, then call this.
    virtual void StartQuest();
    /// Nothing in the base; quest kinds tidy up here.
    virtual void EndQuest();
};
