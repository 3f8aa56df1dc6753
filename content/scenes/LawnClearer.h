#pragma once
// LawnClearer: what the grass quest shows for a moment when the lawn is done. The quest ends
// once enough grass is gone, not all of it, and the house's later quests (the auction stands on
// the lawn) want a mowed garden: as it is shown it mows what is left of every patch on show at
// once. The patches' measures are switched off first, so the grass cleared this way pays no
// bales.

#include "platform/core/Component.h"

class LawnClearer : public platform::Component {
public:
    /// Clears the cut mask of every grass patch on show and stops their measures.
    void OnEnable() override;
};
