#include "content/renovation/AuctionOffers.h"

#include <string>
#include <vector>

#include "_Behavioral/OfferButtonBehavior.h"
#include "_Behavioral/SendMoneyToCanvas.h"
#include "content/hud/HudWidgets.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

using platform::SceneObject;
using platform::Vector2;
namespace palette = hud::palette;

namespace renovation {
namespace {

// The panel grows to 1.4 when it opens, so a card 700 wide fills most of a portrait screen.
constexpr Vector2 kCard{700, 860};
constexpr Vector2 kPanelAt{0, 120};
constexpr Vector2 kAmountAt{0, -70};
constexpr platform::Color kNext{0.36f, 0.52f, 0.80f, 1};
constexpr platform::Color kCaption{0.45f, 0.45f, 0.52f, 1};
constexpr int kCoins = 8;

// A bidder's paddle: a red rim, a white face and the bidder's number, on a short handle.
void Paddle(SceneObject& card, int number) {
    SceneObject& paddle = hud::Spot(card, "Paddle", {0, 200}, {200, 260});
    hud::Plate(paddle, "Handle", {0, -95}, {34, 110}, {0.45f, 0.30f, 0.18f, 1}, 12);
    hud::Plate(paddle, "Rim", {0, 30}, {170, 170}, palette::kAlert, 85);
    hud::Plate(paddle, "Face", {0, 30}, {136, 136}, palette::kWhite, 68);
    hud::Label(paddle, "Number", std::to_string(number), {0, 30}, {136, 136}, 72, palette::kInk);
}

std::string TitleOf(std::size_t i, std::size_t count) {
    if (i + 1 == count) return "FINAL OFFER";
    return "OFFER " + std::to_string(i + 1) + " OF " + std::to_string(count);
}

platform::Button& CaptionedButton(SceneObject& parent, const char* name, const char* caption, Vector2 at,
                                  Vector2 size, platform::Color colour) {
    platform::Button& button = hud::ButtonAt(parent, name, at, size, colour);
    hud::Label(button.object(), "Caption", caption, {0, 4}, size, 56);
    return button;
}

struct Card {
    SceneObject* card = nullptr;
    OfferButtonBehavior* offer = nullptr;
    platform::Button* next = nullptr;
};

Card BuildCard(SceneObject& panel, std::size_t i, std::size_t count, int amount, SendMoneyToCanvas& dollar) {
    const bool last = i + 1 == count;
    SceneObject& card = hud::Spot(panel, "Offer" + std::to_string(i), {0, 0}, kCard);
    hud::Plate(card, "Back", {0, 0}, kCard, palette::kSheet, 60, true);                   // #0
    hud::Label(card, "Title", TitleOf(i, count), {0, 350}, {640, 90}, 56, palette::kInk); // #1
    Paddle(card, 12 + 7 * static_cast<int>(i));                                           // #2
    hud::Label(card, "Caption", "A bidder offers", {0, 40}, {640, 70}, 44, kCaption);     // #3
    platform::Image& amountPlate = hud::Plate(card, "Amount", kAmountAt, {560, 170}, palette::kInk, 60);
    SceneObject& holder = hud::Group(amountPlate.object(), "Holder");          // #4/#0
    hud::Label(holder, "Value", "", {30, 0}, {440, 160}, 104, palette::kCoin); // #4/#0/#0
    hud::CoinIcon(holder, "Coin", {-200, 0}, 100);
    SceneObject& buttons = hud::Group(card, "Buttons"); // #5

    Card built{.card = &card};
    platform::Button* accept = nullptr;
    if (last) {
        accept = &CaptionedButton(buttons, "Accept", "ACCEPT", {0, -310}, {420, 130}, palette::kBuy);
    } else {
        built.next = &CaptionedButton(buttons, "Next", "NEXT", {-160, -310}, {280, 130}, kNext);
        accept = &CaptionedButton(buttons, "Accept", "ACCEPT", {160, -310}, {280, 130}, palette::kBuy);
    }
    auto& offer = accept->object().AddComponent<OfferButtonBehavior>();
    offer.earnedMoney = amount;
    offer.offerParent = card;
    offer.dollar = dollar;
    if (built.next) offer.nextButton = *built.next;
    platform::Ref<OfferButtonBehavior> behaviour = offer;
    accept->onClick.AddListener([behaviour] {
        if (behaviour) behaviour->AcceptButton();
    });
    if (built.next) {
        built.next->onClick.AddListener([behaviour] {
            if (behaviour) behaviour->NextOfferButton();
        });
    }
    // Every card but the first waits folded until the one before asks for it.
    if (i > 0) card.transform().SetLocalScale(platform::Math::Zero);
    built.offer = &offer;
    return built;
}

// The coins start where the amount shows on the opened panel and scatter a little, so they
// leave it as a handful rather than a single stack.
SendMoneyToCanvas& BuildDollar(SceneObject& canvas) {
    const Vector2 from = kPanelAt + kAmountAt * 1.4f;
    SceneObject& dollar = hud::Spot(canvas, "Dollar", from, {300, 300});
    for (int i = 0; i < kCoins; ++i) {
        const float x = static_cast<float>((i * 37) % 160 - 80);
        const float y = static_cast<float>((i * 53) % 120 - 60);
        hud::CoinIcon(dollar, "Coin", {x, y}, 96);
    }
    dollar.transform().SetLocalScale(platform::Math::Zero);
    return dollar.AddComponent<SendMoneyToCanvas>();
}

} // namespace

SceneObject& BuildOfferPanel(std::span<const int> offers) {
    platform::Scene* scene = platform::Scene::Active();
    SceneObject& canvas = scene ? scene->CreateObject("AuctionOffers") : SceneObject::Create("AuctionOffers");
    // The same shape rules as the HUD's canvas, so a point of one is the same point of the other
    // and the coins land on the money counter.
    canvas.AddComponent<platform::Canvas>(platform::CanvasDef{.match = platform::CanvasMatch::Expand});
    SceneObject& panel = hud::Spot(canvas, "OfferUi", kPanelAt, kCard);
    SendMoneyToCanvas& dollar = BuildDollar(canvas);

    std::vector<Card> cards;
    for (std::size_t i = 0; i < offers.size(); ++i)
        cards.push_back(BuildCard(panel, i, offers.size(), offers[i], dollar));
    for (std::size_t i = 0; i + 1 < cards.size(); ++i)
        cards[i].offer->nextOffer = *cards[i + 1].card;
    panel.transform().SetLocalScale(platform::Math::Zero);
    return panel;
}

} // namespace renovation
