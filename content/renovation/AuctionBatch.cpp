/*
 * Puts off a single merge of the object's parts by settleTime.
 */
#include "content/renovation/AuctionBatch.h"

#include "platform/core/SceneObject.h"
#include "platform/render/StaticBatch.h"

void AuctionBatch::Start() {
    Invoke([this] { platform::StaticBatch::Combine(object()); }, settleTime);
}
