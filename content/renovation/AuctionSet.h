#pragma once

#include "content/renovation/HouseBuild.h"

namespace renovation {

/// The auction dressing on the lawn, the bidders, the sale point and the chain of offers, and
/// the auction quest on `questObject`.
QuestManager& BuildAuctionQuest(HouseBuild& build, platform::SceneObject& questObject);

} // namespace renovation
