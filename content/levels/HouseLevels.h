#pragma once

#include <vector>

#include "_Managers/LevelItems.h"

/// The house levels in play order, each with its level-object layouts. The templates live as
/// long as the program.
[[nodiscard]] std::vector<LevelItems> HouseLevelItems();
