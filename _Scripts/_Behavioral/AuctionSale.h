#pragma once
// AuctionSale: the sale point in front of the auction stage. The character stepping onto it
// stops walking and the offer panel opens; from then on the panel's buttons lead the level.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
}

class AuctionSale : public platform::Component {
public:
    /// The offer panel, at a small or zero scale until the character arrives.
    platform::Ref<platform::SceneObject> offerUi;

    /// A collider tagged "Mower": the character's input off and the panel grown to 1.4 (0.4 s).
    void OnTriggerEnter(platform::Collider& other) override;
};
