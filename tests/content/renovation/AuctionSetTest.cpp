// The auction of every house level in the game scene: its offer chain as the plan lists it, and
// house 0 sold from the sale point to the next house's load.

#include <glm/geometric.hpp>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "../GardenSceneFixture.h"
#include "_Behavioral/AuctionSale.h"
#include "_Behavioral/CharacterController.h"
#include "_Behavioral/LevelQuests.h"
#include "_Behavioral/NPCCharacter.h"
#include "_Behavioral/OfferButtonBehavior.h"
#include "_Behavioral/Quests/AuctionQuest.h"
#include "_Managers/LevelManager.h"
#include "_Managers/UIManager.h"
#include "content/levels/HouseLevels.h"
#include "content/levels/HousePlan.h"
#include "platform/anim/Animator.h"
#include "platform/app/Scenario.h"
#include "platform/app/ScenarioRunner.h"
#include "platform/audio/AudioModule.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"
#include "platform/input/InputSystem.h"
#include "platform/store/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Preferences;
using platform::SceneObject;

namespace {

class AuctionSetTest : public gardentest::GardenSceneFixture {
protected:
    [[nodiscard]] static SceneObject* Root(const std::string& name) {
        for (SceneObject* root : platform::Scene::Active()->roots())
            if (root->name() == name && !root->isDestroyQueued()) return root;
        return nullptr;
    }
    [[nodiscard]] static platform::Button* OfferButton(int card, const char* name) {
        SceneObject* button = platform::Scene::Active()->FindPath("AuctionOffers/OfferUi/Offer" +
                                                                  std::to_string(card) + "/Buttons/" + name);
        return button ? button->GetComponent<platform::Button>() : nullptr;
    }
};

// Every level's chain pays the plan's offers in order and ends on a card with Accept only.
TEST_F(AuctionSetTest, EveryLevelsOfferChainIsThePlansAndEndsOnAnAcceptOnlyCard) {
    const auto items = HouseLevelItems();
    const auto plans = renovation::HousePlans();
    ASSERT_EQ(items.size(), plans.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        SceneObject& level =
            platform::Instantiate(*items[i].levelObject[0], {0, -0.3f, 0}, platform::Math::Identity());
        auto* quests = level.GetComponent<LevelQuests>();
        ASSERT_NE(quests, nullptr);
        auto* auction = dynamic_cast<AuctionQuest*>(quests->quests.back().get());
        ASSERT_NE(auction, nullptr) << plans[i].name << ": the auction is the last quest";
        auto* sale = auction->salePoint->GetComponent<AuctionSale>();
        ASSERT_NE(sale, nullptr) << plans[i].name;
        auto cards = sale->offerUi->GetComponentsInChildren<OfferButtonBehavior>(true);
        ASSERT_EQ(cards.size(), plans[i].offers.size()) << plans[i].name;
        const OfferButtonBehavior* card = cards.front();
        for (int offer : plans[i].offers) {
            ASSERT_NE(card, nullptr) << plans[i].name << ": the chain breaks before " << offer;
            EXPECT_EQ(card->earnedMoney, offer) << plans[i].name;
            const bool last = offer == plans[i].offers.back();
            EXPECT_EQ(static_cast<bool>(card->nextButton), !last) << plans[i].name << " " << offer;
            card = card->nextOffer ? card->nextOffer->GetComponentInChildren<OfferButtonBehavior>(true)
                                   : nullptr;
        }
        EXPECT_EQ(card, nullptr) << plans[i].name << ": the last card leads nowhere";
    }
    engine.Frame();
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

// House 0 on stage 1: the auction dresses the lawn, the sale point opens the panel, the last offer
// is accepted, the win panel shows with the fanfare and the confetti and charges the next house,
// and the next-level button loads house 1 on stage 2.
TEST_F(AuctionSetTest, SellingHouseZeroPaysTheOfferAndTheNextLevelButtonLoadsHouseOne) {
    engine.RunFor(1.0);
    SceneObject* cottage = Root("Cottage");
    ASSERT_NE(cottage, nullptr) << "the first run places house 0 by itself";
    auto* character = platform::FindObjectOfType<CharacterController>();
    ASSERT_NE(character, nullptr);
    auto* auction = dynamic_cast<AuctionQuest*>(cottage->GetComponent<LevelQuests>()->quests.back().get());
    ASSERT_NE(auction, nullptr);

    // The lawn and the house are done: the mower is away and the sale starts.
    character->FinishGrassQuest();
    auction->StartQuest();
    EXPECT_TRUE(auction->auctionParent->activeSelf());
    EXPECT_FALSE(auction->characters->activeSelf()) << "the bidders wait for the table";
    engine.RunFor(1.3);
    EXPECT_NEAR(glm::distance(auction->saleTable->transform().position(),
                              auction->saleObjectPoint->transform().position()),
                0.0f, 1e-3f);
    EXPECT_TRUE(auction->characters->activeSelf());
    engine.RunFor(3.0);
    for (auto* bidder : auction->characters->GetComponentsInChildren<NPCCharacter>()) {
        EXPECT_NEAR(glm::distance(bidder->transform().position(), bidder->movePoint->transform().position()),
                    0.0f, 1e-3f);
        EXPECT_EQ(bidder->animator->GetCurrentStateName(0), "Idle");
    }

    const int before = Preferences::GetInt("TotalCoin");
    character->transform().SetPosition(auction->salePoint->transform().position());
    engine.RunFor(0.5);
    EXPECT_FALSE(character->inputOpen);
    SceneObject* offerUi = platform::Scene::Active()->FindPath("AuctionOffers/OfferUi");
    ASSERT_NE(offerUi, nullptr);
    EXPECT_NEAR(offerUi->transform().localScale().x, 1.4f, 1e-4f);

    for (int card : {0, 1}) {
        ASSERT_TRUE(OfferButton(card, "Next")->Click());
        engine.RunFor(0.6);
    }
    ASSERT_TRUE(OfferButton(2, "Accept")->Click());
    EXPECT_EQ(Preferences::GetInt("TotalCoin"), before + 6000);
    engine.RunFor(2.3);
    UIManager& hud = *UIManager::instance;
    EXPECT_TRUE(hud.winGameParent->activeSelf());
    EXPECT_EQ(hud.levelEarningMoney->text(), "$6K");
    EXPECT_TRUE(character->confetti->activeSelf());
    const auto* audio = engine.FindModule<platform::AudioModule>();
    ASSERT_NE(audio, nullptr);
    bool fanfare = false;
    for (const auto& played : audio->played())
        fanfare = fanfare || played.clip == "Win";
    EXPECT_TRUE(fanfare);
    EXPECT_EQ(Preferences::GetInt("TotalCoin"), before + 6000 - 2500) << "the Farmhouse's price";
    engine.RunFor(4.0);
    EXPECT_FLOAT_EQ(hud.nexLevelButton->transform().localScale().x, 1.0f);

    ASSERT_TRUE(hud.nexLevelButton->Click());
    engine.RunFor(0.5);
    EXPECT_EQ(Preferences::GetInt("GameLevel"), 1);
    EXPECT_EQ(Preferences::GetInt("CurrentLevel"), 2);
    EXPECT_EQ(Preferences::GetInt("FirstLevel"), 1);
    EXPECT_EQ(Root("Cottage"), nullptr) << "the scene was reloaded";
    auto* levels = platform::FindObjectOfType<LevelManager>();
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(levels->gameLevel, 1);
    EXPECT_EQ(levels->currentLevel, 2);
    // A later level starts from the start button, which raises the game start under the cover.
    EventManager::GameStartEvent();
    engine.Frame();
    EXPECT_NE(Root("Farmhouse"), nullptr);
    EXPECT_EQ(Preferences::GetInt("TotalCoin"), before + 6000 - 2500) << "nothing charged twice";
}

// A player reaches the ring from the porch, round the solid stage and between the bidders, with
// the joystick. The last step is a plain drag: the ring takes the input as soon as the character
// touches it, so a walk aimed at its middle never arrives.
TEST_F(AuctionSetTest, TheCharacterWalksFromThePorchRoundTheStageOntoTheSaleRing) {
    engine.RunFor(1.0);
    auto* character = platform::FindObjectOfType<CharacterController>();
    auto* auction =
        dynamic_cast<AuctionQuest*>(Root("Cottage")->GetComponent<LevelQuests>()->quests.back().get());
    ASSERT_NE(auction, nullptr);
    character->FinishGrassQuest();
    auction->StartQuest();
    engine.RunFor(4.5);
    character->transform().SetPosition({-8, 0, 28});

    auto parsed = platform::ParseScenario("walkto Character -4.2 27\n"
                                          "walkto Character -4.2 22.4\n"
                                          "walkto Character -5.9 21.6\n"
                                          "press 0.5 0.6\nmove 0.3 0.6\nwait 1\nrelease\nwait 0.5\n",
                                          "sale.txt");
    ASSERT_TRUE(std::holds_alternative<platform::Scenario>(parsed)) << std::get<std::string>(parsed);
    std::ostringstream out;
    platform::ScenarioRunner runner(std::get<platform::Scenario>(parsed),
                                    engine.FindModule<platform::InputSystem>(), out);
    while (runner.Advance(engine) == platform::ScenarioRunner::Status::Running)
        engine.Frame();
    ASSERT_EQ(runner.status(), platform::ScenarioRunner::Status::Finished)
        << (platform::Log::Lines().empty() ? "" : platform::Log::Lines().back().text);
    EXPECT_FALSE(character->inputOpen);
    EXPECT_NEAR(platform::Scene::Active()->FindPath("AuctionOffers/OfferUi")->transform().localScale().x,
                1.4f, 1e-4f);
}

} // namespace
