#pragma once
// OfferButtonBehavior: the Next and Accept buttons of one card of the auction's offer panel.
// The cards form a chain through `nextOffer`; the last card has Accept only. Accepting pays the
// card's money, flies coins to the money counter and, once the panel has folded away, ends the
// level with the win panel.
//
// The hierarchy it relies on, from the object it sits on (one of the card's buttons):
//   parent             the card's buttons, hidden as soon as the offer is accepted
//   grandparent        the card; its child 4/0/0 is the amount label
//   great-grandparent  the whole offer panel, which folds away before the win panel opens
//
// A panel is sold once: the first Accept of any card of the panel pays, and every later tap on
// any of its buttons does nothing (a second tap in the same frame, or on a card still folding
// away after Next, would otherwise pay again).

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Button;
class SceneObject;
class Text;
} // namespace platform
class SendMoneyToCanvas;

class OfferButtonBehavior : public platform::Component {
public:
    /// The money this offer pays.
    int earnedMoney = 0;
    /// This offer's card, shrunk away when the next offer is asked for.
    platform::Ref<platform::SceneObject> offerParent;
    /// The next offer's card, grown when asked for; unset on the last card.
    platform::Ref<platform::SceneObject> nextOffer;
    /// The coins that fly to the HUD when the offer is accepted.
    platform::Ref<SendMoneyToCanvas> dollar;
    /// This offer's amount label, found at start.
    platform::Ref<platform::Text> moneyText;
    /// The card's Next button, if it has one: a Next with no offer after it is named in the log
    /// at start, since it would leave the player nothing to take.
    platform::Ref<platform::Button> nextButton;

    /// Finds the amount label and writes ":$" and the amount in thousands ("0.#K") into it.
    void Start() override;

    /// Shrinks this card away (0.3 s), then grows the next one (0.25 s). A card without a next
    /// offer stays, so its Accept can still be taken.
    void NextOfferButton();
    /// Pays `earnedMoney` at once, hides the card's buttons, flies the coins, and 1.5 s later
    /// folds the panel away (0.7 s) and ends the level: confetti, the win sound, the win panel.
    void AcceptButton();

    /// The whole panel has been sold (by this card or another of its panel).
    [[nodiscard]] bool sold() const noexcept { return sold_; }

private:
    [[nodiscard]] platform::SceneObject* Panel() const;
    void EndLevel();

    bool sold_ = false;
};
