#pragma once
// AuctionBatch: once the auction has settled (the table on the stage, every bidder at its
// spot), its parts stand still until the level ends, so those of one look are merged into one
// draw each. Until then the table and the bidders move and are drawn one by one.

#include "platform/core/Component.h"

class AuctionBatch : public platform::Component {
public:
    /// Seconds from the auction's first showing until everything has arrived.
    float settleTime = 0;

    /// Merges the parts under this object `settleTime` seconds after it is first shown.
    void Start() override;
};
