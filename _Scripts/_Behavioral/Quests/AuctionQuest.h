#pragma once
// AuctionQuest: the last quest of a house level, the sale. It dresses the auction stage on the
// lawn, slides the sale table into place and then lets the bidders walk in; the sale itself
// (the sale point and the offer panel) ends the level, not the progress bar.

#include "QuestManager.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
}

class AuctionQuest : public QuestManager {
public:
    /// The auction's dressing, shown when the quest starts.
    platform::Ref<platform::SceneObject> auctionParent;
    /// The table the sold piece stands on.
    platform::Ref<platform::SceneObject> saleTable;
    /// Where the table moves to.
    platform::Ref<platform::SceneObject> saleObjectPoint;
    /// The bidders, shown once the table has arrived.
    platform::Ref<platform::SceneObject> characters;
    /// Where the arrow points: the sale point.
    platform::Ref<platform::SceneObject> salePoint;

    /// Shows the dressing; 0.6 s later moves the table to its point (0.6 s) and then shows the
    /// bidders; shows the caption.
    void StartQuest() override;
};
