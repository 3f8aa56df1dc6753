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
    /// Designer figures that nothing reads.
    float grassNumber = 0;
    float floorNumber = 0;
    float wallNumber = 0;
    float furnitureNumber = 0;
    float trashCounter = 0;
};
