#pragma once
// The auction's offer panel: a screen canvas of its own over the game (the offers are tapped,
// and only screen canvases take taps), with one card per offer and the coins that fly from the
// accepted amount to the money counter. Its tree (scenarios tap the buttons by these paths):
//
//   AuctionOffers                    screen canvas (root), drawn over the HUD
//     OfferUi                        the whole panel; scale 0 until the sale point grows it
//       Offer0 .. OfferN             one card each; the first at scale 1, the others at 0
//         #0 Back, #1 Title, #2 Paddle, #3 Caption
//         #4 Amount / #0 Holder / #0 Value      the amount label (":$4.5K")
//         #5 Buttons / Next, Accept             the last card has Accept only;
//                                               Accept bears the card's OfferButtonBehavior
//     Dollar                         SendMoneyToCanvas: the coins, scale 0 until they fly

#include <span>

namespace platform {
class SceneObject;
}
class OfferButtonBehavior;

namespace renovation {

/// Builds the panel for `offers` (first to last) in the active scene and returns OfferUi. An
/// empty list builds an empty panel.
platform::SceneObject& BuildOfferPanel(std::span<const int> offers);

} // namespace renovation
