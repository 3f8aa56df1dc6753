// The auction's offer chain and the win panel's choice card, on the game's HUD and stats, with the
// offer panel as the level content builds it.

#include <string>
#include <vector>

#include "../hud/HudTestSupport.h"
#include "_Behavioral/ChooseSpectations.h"
#include "_Behavioral/OfferButtonBehavior.h"
#include "_Managers/LevelManager.h"
#include "content/levels/HouseLevels.h"
#include "content/renovation/AuctionOffers.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIRect.h"

using hudtest::HudTest;
using platform::Preferences;
using platform::SceneObject;
using platform::Transform;

namespace {

class AuctionOffersTest : public HudTest {
protected:
    /// The HUD, stats with `wallet` coins, and the offer panel of `offers`, opened.
    void StartPanel(std::vector<int> offers, int wallet = 0) {
        Preferences::SetInt("TotalCoin", wallet);
        StartHud(SceneTypes::Game,
                 [this, offers](platform::Scene&) { panel = &renovation::BuildOfferPanel(offers); });
        panel->transform().SetLocalScale(platform::Math::One);
        engine.Frame();
    }

    [[nodiscard]] Transform& Card(int i) const { return panel->transform().GetChild(i); }
    [[nodiscard]] platform::Button* ButtonOf(int card, const char* name) const {
        Transform* button = Card(card).Find(std::string("Buttons/") + name);
        return button ? button->object().GetComponent<platform::Button>() : nullptr;
    }
    [[nodiscard]] std::string Amount(int card) const {
        return Card(card).Find("Amount/Holder/Value")->object().GetComponent<platform::Text>()->text();
    }
    [[nodiscard]] static int Wallet() { return Preferences::GetInt("TotalCoin", 0); }

    SceneObject* panel = nullptr;
};

TEST_F(AuctionOffersTest, EachCardShowsItsAmountInThousands) {
    const std::vector<int> offers{999, 4500, 8000, 12500};
    const char* shown[] = {":$1K", ":$4.5K", ":$8K", ":$12.5K"};
    StartPanel(offers);
    for (int i = 0; i < static_cast<int>(offers.size()); ++i)
        EXPECT_EQ(Amount(i), shown[i]) << offers[i];
}

TEST_F(AuctionOffersTest, NextWalksTheChainAndTheLastCardOnlyAccepts) {
    StartPanel({3000, 4500, 6000});
    ASSERT_TRUE(ButtonOf(0, "Next")->Click());
    engine.RunFor(0.3);
    EXPECT_FLOAT_EQ(Card(0).localScale().x, 0.0f);
    EXPECT_LT(Card(1).localScale().x, 1.0f);
    engine.RunFor(0.3);
    EXPECT_FLOAT_EQ(Card(1).localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(Card(2).localScale().x, 0.0f) << "one card at a time";

    ASSERT_TRUE(ButtonOf(1, "Next")->Click());
    engine.RunFor(0.6);
    EXPECT_FLOAT_EQ(Card(2).localScale().x, 1.0f);
    EXPECT_EQ(ButtonOf(2, "Next"), nullptr);
    EXPECT_NE(ButtonOf(2, "Accept"), nullptr);
    EXPECT_EQ(Wallet(), 0) << "asking for more pays nothing";
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

TEST_F(AuctionOffersTest, AcceptingPaysTheOfferOnceAndThenOpensTheWinPanel) {
    StartPanel({3000, 4500, 6000}, 700);
    ASSERT_TRUE(ButtonOf(0, "Next")->Click());
    engine.RunFor(0.1);
    // The second card is growing while the first still folds away: both Accepts are in reach.
    ASSERT_TRUE(ButtonOf(0, "Accept")->Click());
    EXPECT_FALSE(ButtonOf(0, "Accept")->Click()) << "the card's buttons hide at once";
    engine.RunFor(0.5);
    ButtonOf(1, "Accept")->Click();
    ButtonOf(1, "Next")->Click();
    EXPECT_EQ(Wallet(), 700 + 3000) << "paid once, at once";
    EXPECT_FALSE(hud().winGameParent->activeSelf());

    engine.RunFor(1.7);
    EXPECT_FLOAT_EQ(panel->transform().localScale().x, 0.0f);
    EXPECT_TRUE(hud().winGameParent->activeSelf());
    EXPECT_EQ(hud().levelEarningMoney->text(), "$3K");
    EXPECT_EQ(Wallet(), 3700) << "no level item to describe, so the card charged nothing";
}

// A chain whose last card still offers Next: it is named once, its Next leads nowhere and
// leaves it in place, and its Accept still ends the sale.
TEST_F(AuctionOffersTest, AChainWithoutALastCardIsNamedAndStillSells) {
    // One card with a Next that leads to no offer, as a faulty level would build it.
    StartHud(SceneTypes::Game, [this](platform::Scene& scene) {
        auto& canvas = scene.CreateObject("Offers");
        canvas.AddComponent<platform::Canvas>();
        auto& whole = platform::UIRect::CreateChild(canvas, "OfferUi").object();
        auto& card = platform::UIRect::CreateChild(whole, "Offer0").object();
        auto& buttons = platform::UIRect::CreateChild(card, "Buttons").object();
        auto& next = platform::UIRect::CreateChild(buttons, "Next").object().AddComponent<platform::Button>();
        auto& accept = platform::UIRect::CreateChild(buttons, "Accept").object();
        auto& offer = accept.AddComponent<OfferButtonBehavior>();
        offer.earnedMoney = 5000;
        offer.offerParent = card;
        offer.nextButton = next;
        panel = &whole;
    });
    engine.Frame();
    auto* offer = panel->GetComponentInChildren<OfferButtonBehavior>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 1);
    EXPECT_TRUE(platform::Log::Contains("Offers/OfferUi/Offer0/Buttons/Accept", platform::LogLevel::Error));
    EXPECT_TRUE(platform::Log::Contains("no last card", platform::LogLevel::Error));

    offer->NextOfferButton();
    engine.RunFor(0.6);
    EXPECT_FLOAT_EQ(panel->transform().GetChild(0).localScale().x, 1.0f) << "the card stays to be taken";
    offer->AcceptButton();
    EXPECT_EQ(Wallet(), 5000);
    engine.RunFor(2.3);
    EXPECT_TRUE(hud().winGameParent->activeSelf());
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 1);
}

// The win panel's card describes the house the next-level button opens (the level item of the
// garden counter) and charges its price as it shows, short wallet or not.
struct ChoiceCase {
    int wallet;
    platform::Color chip;
};

class ChoiceCardTest : public HudTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(ChoiceCardTest, DescribesAndChargesTheNextHouse) {
    const ChoiceCase c = GetParam();
    Preferences::SetInt("TotalCoin", c.wallet);
    Preferences::SetInt("CurrentLevel", 1);
    StartHud(SceneTypes::Game, [](platform::Scene& scene) {
        scene.CreateObject("LevelManager").AddComponent<LevelManager>().levelItems = HouseLevelItems();
    });
    hud().OpenWinUI(6000);
    engine.Frame();
    auto* card = hud().winGameParent->GetComponentInChildren<ChooseSpectations>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->houseNameText->text(), "Farmhouse");
    EXPECT_EQ(card->trashText->text(), "12");
    EXPECT_EQ(card->floorText->text(), "18");
    EXPECT_EQ(card->wallText->text(), "8");
    EXPECT_EQ(card->furnitureText->text(), "6");
    EXPECT_EQ(card->levelMoneyText->text(), "2.5K");
    const auto* chip = card->levelMoneyText->transform().parent()->object().GetComponent<platform::Image>();
    EXPECT_EQ(chip->color(), c.chip);
    EXPECT_EQ(Preferences::GetInt("TotalCoin"), c.wallet - 2500);
    engine.RunFor(3);
    EXPECT_EQ(Preferences::GetInt("TotalCoin"), c.wallet - 2500) << "charged once";
}

INSTANTIATE_TEST_SUITE_P(Wallets, ChoiceCardTest,
                         ::testing::Values(ChoiceCase{1000, {0.5f, 0.5f, 0.5f, 1}},
                                           ChoiceCase{6000, {0, 1, 0, 1}}));

} // namespace
