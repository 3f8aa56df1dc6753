#pragma once
// LevelItems: what the designers set for one house level.

#include <vector>

namespace platform {
struct Template;
}

struct LevelItems {
    /// Alternative layouts of the level; the sequencer places the first, the level choice reads
    /// its quest figures from the one the player looks at. Templates live as long as the content.
    std::vector<const platform::Template*> levelObject;
    /// The level's figures as the level choice card shows them (the card cannot open the
    /// template to read its quests); grassNumber is read by nothing.
    float grassNumber = 0;
    float floorNumber = 0;
    float wallNumber = 0;
    float furnitureNumber = 0;
    float trashCounter = 0;
    /// The level's price, as its LevelQuests holds it: the choice card shows and charges it.
    int levelMoney = 0;
};
