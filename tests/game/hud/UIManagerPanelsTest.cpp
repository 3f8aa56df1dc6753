/*
 * Checks the HUD's upgrade, worker and butterfly panels: a test sets the wallet, presses a button
 * or calls the HUD, and reads prices, levels, stats and button states back. Prices and levels are
 * kept in Preferences and the wallet in the player stats, so after a purchase several tests
 * compare both with the labels. SetButtonsColorsByMoney brings the coin buttons in line with the
 * wallet and SetButtonColorsByDiamond the butterfly buttons. The panel and pop-up calls take a
 * number that selects what to do.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "HudTestSupport.h"
#include "_Behavioral/CharacterController.h"
#include "_Behavioral/Upgrades/CharacterUpgrade.h"
#include "_Statics/UpgradeManager.h"
#include "platform/core/Scene.h"
#include "platform/ui/UIRect.h"

using hudtest::HudTest;
using platform::Preferences;

namespace {

// An upgrade station that remembers what the HUD asked of it.
class RecordingStation : public CharacterUpgrade {
public:
    // Counts the call in place of whatever the base class does on leaving.
    void ExitBehavior() override { ++exits; }
    int exits = 0;
};

class UIManagerPanelsTest : public HudTest {
protected:
    void StartWithStation() {
        StartHud(SceneTypes::Game, [](platform::Scene& scene) {
            scene.CreateObject("UpgradeStation").AddComponent<RecordingStation>();
        });
    }
    [[nodiscard]] RecordingStation& station() const {
        return *engine.scene()->FindPath("UpgradeStation")->GetComponent<RecordingStation>();
    }
    [[nodiscard]] static bool Enabled(const platform::Ref<platform::Button>& button) {
        return button->interactable();
    }
};

} // namespace

TEST_F(UIManagerPanelsTest, EachButtonIsEnabledExactlyWhenTheWalletCoversItsPrice) {
    StartHud();
    struct Case {
        const char* price;
        platform::Ref<platform::Button> UIManager::*button;
    };
    for (const Case c : {Case{"SawBladePowerMoney", &UIManager::upgradeSawBladePowerButton},
                         Case{"CharacterSpeedMoney", &UIManager::upgradeCharacterSpeedButton},
                         Case{"CarryingCapacityMoney", &UIManager::upgradeCarryingCapacityButton},
                         Case{"JohnMoney", &UIManager::johnButton}, Case{"SaraMoney", &UIManager::saraButton},
                         Case{"AdamMoney", &UIManager::adamButton}}) {
        // The price is read from Preferences after the scene has started, so the test stays on the
        // boundary whatever the starting prices are: enabled at the price itself, disabled one
        // below.
        const int price = Preferences::GetInt(c.price);
        SetWallet(price);
        hud().SetButtonsColorsByMoney();
        EXPECT_TRUE(Enabled(hud().*c.button)) << c.price << " " << price << " with as much in the wallet";
        SetWallet(price - 1);
        hud().SetButtonsColorsByMoney();
        EXPECT_FALSE(Enabled(hud().*c.button)) << c.price << " one coin short";
    }
    // The refresh has run twelve times by now, six of them with a wallet one coin short, without
    // changing this button.
    EXPECT_TRUE(Enabled(hud().upgradeSawBladeSizeButton)) << "the blade-size button is left as it is";
}

TEST_F(UIManagerPanelsTest, ButterflyButtonsAreEnabledExactlyWhenTheDiamondsCoverThem) {
    StartHud();
    struct Case {
        int price;
        platform::Ref<platform::Button> UIManager::*panel;
        platform::Ref<platform::Button> UIManager::*popUp;
    };
    for (const Case c : {Case{2, &UIManager::greenButterflyButton, &UIManager::greenButterflyUI},
                         Case{4, &UIManager::goldButterflyButton, &UIManager::goldButterflyUI},
                         Case{7, &UIManager::pinkButterflyButton, &UIManager::pinkButterflyUI}}) {
        // Prices are tried at their edge, for example 4 diamonds and then 3 for gold, and the
        // panel's button and the pop-up's button must agree.
        for (const int diamonds : {c.price, c.price - 1}) {
            SetWallet(0, diamonds);
            hud().SetButtonColorsByDiamond();
            EXPECT_EQ(Enabled(hud().*c.panel), diamonds >= c.price) << c.price << " with " << diamonds;
            EXPECT_EQ(Enabled(hud().*c.popUp), diamonds >= c.price) << c.price << " with " << diamonds;
        }
    }
}

// The speed, capacity and mow-power buttons sell their upgrade outright: they pay the shown
// price, only when the wallet covers it, and raise it as a bought cube of that kind does.
TEST_F(UIManagerPanelsTest, TheStatButtonsPayTheirShownPriceAndRaiseIt) {
    StartHud();
    struct Case {
        const char* name;
        platform::Ref<platform::Button> UIManager::*button;
        const char* priceKey;
        const char* statKey;
        float raisedStat;
        int raisedPrice;
    };
    for (const Case c : {Case{"speed", &UIManager::upgradeCharacterSpeedButton, "CharacterSpeedMoney",
                              "CharacterSpeed", 9, 1600},
                         Case{"capacity", &UIManager::upgradeCarryingCapacityButton, "CarryingCapacityMoney",
                              "CarryingCapacity", 14, 1600},
                         // Mow power also takes its tiered raise from the upgrade itself: 1600 + 640.
                         Case{"power", &UIManager::upgradeSawBladePowerButton, "SawBladePowerMoney",
                              "SawBladePower", 540, 2240}}) {
        platform::Button& button = *(hud().*c.button);
        // 99 is one short of the starting price of 100. The button is then forced on, so the click
        // reaches the purchase code and that code alone has to refuse.
        SetWallet(99);
        hud().SetButtonsColorsByMoney();
        button.SetInteractable(true); // a stale state must not let a short wallet buy
        ASSERT_TRUE(button.Click()) << c.name;
        EXPECT_EQ(stats().TotalCoin, 99) << c.name << ": short by one, nothing is paid";
        EXPECT_EQ(Preferences::GetInt(c.priceKey), 100) << c.name;

        SetWallet(100);
        hud().SetButtonsColorsByMoney();
        ASSERT_TRUE(button.Click()) << c.name;
        EXPECT_EQ(stats().TotalCoin, 0) << c.name;
        EXPECT_EQ(Preferences::GetInt(c.priceKey), c.raisedPrice) << c.name;
        EXPECT_EQ(Preferences::GetFloat(c.statKey), c.raisedStat) << c.name;
        // This price label is looked up from the button's parent, whereas the blade-size, worker
        // and butterfly prices are looked up from the button itself.
        EXPECT_EQ(TextAt(*button.transform().parent(), "#1/#1"), std::to_string(c.raisedPrice)) << c.name;
        // No refresh is asked for after the click: the purchase itself has to bring the button in
        // line with the emptied wallet.
        EXPECT_FALSE(button.interactable()) << c.name << ": the empty wallet disables it";
    }
}

TEST_F(UIManagerPanelsTest, ThePowerLabelJumpsToLevelFourThenCountsOn) {
    StartHud();
    EXPECT_EQ(hud().upgradePowerFilledBar->text(), "LEVEL 1");
    for (const char* shown : {"LEVEL 4", "LEVEL 5"}) {
        // The price rises with a purchase, so the wallet is filled to the current one before the
        // next click.
        SetWallet(stats().sawBladePowerCoinValue);
        hud().SetButtonsColorsByMoney();
        ASSERT_TRUE(hud().upgradeSawBladePowerButton->Click());
        EXPECT_EQ(hud().upgradePowerFilledBar->text(), shown);
    }
    Preferences::SetInt("PowerFillBar", 0);
    hud().PowerFillBarUI();
    EXPECT_EQ(hud().upgradePowerFilledBar->text(), "LEVEL 1") << "from 0 it adds one";
    // With nothing in the wallet and the button forced on, the click runs the handler without a
    // sale; the label has to follow the sale, not the click.
    SetWallet(0);
    hud().upgradeSawBladePowerButton->SetInteractable(true);
    hud().upgradeSawBladePowerButton->Click();
    EXPECT_EQ(hud().upgradePowerFilledBar->text(), "LEVEL 1")
        << "a purchase that did not happen adds no level";
}

TEST_F(UIManagerPanelsTest, TheSpeedAndSizeLabelsCountFromTwo) {
    StartHud();
    // The two methods add one per call and keep separate counts. With a shared count, the size
    // label would already show 3 in the first round.
    for (const char* shown : {"LEVEL 2", "LEVEL 3"}) {
        hud().SpeedFillBarUI();
        hud().SizeFillBarUI();
        EXPECT_EQ(hud().upgradeSpeedFilledBar->text(), shown);
        EXPECT_EQ(hud().upgradeSizeFilledBar->text(), shown);
    }
}

TEST_F(UIManagerPanelsTest, TheBladeSizeButtonPaysAndShowsItsNewPriceOnItself) {
    StartHud();
    // 150 is the whole starting price, so the purchase leaves 0 and the label moves on to 320.
    SetWallet(150);
    ASSERT_TRUE(hud().upgradeSawBladeSizeButton->Click());
    EXPECT_EQ(stats().TotalCoin, 0);
    EXPECT_EQ(TextAt(*hud().upgradeSawBladeSizeButton, "#0"), "320");
    EXPECT_EQ(hud().upgradeSizeFilledBar->text(), "LEVEL 2");
}

TEST_F(UIManagerPanelsTest, HiringShowsTheNextPriceAndTheWorkersLevel) {
    StartHud();
    SetWallet(300);
    ASSERT_TRUE(hud().johnButton->Click());
    EXPECT_EQ(stats().TotalCoin, 0);
    EXPECT_EQ(TextAt(*hud().johnButton, "#0"), "600");
    EXPECT_FALSE(hud().johnButton->interactable());

    // John gets 3 and Sara 4, so a label that read the other worker's key would show it.
    for (auto [kind, key] :
         {std::pair{0, "JohnWorkerCount"}, {1, "SaraWorkerCount"}, {2, "AdamWorkerCount"}}) {
        Preferences::SetInt(key, 3 + kind);
        hud().ChangeWorkerStateOnUI(kind);
    }
    EXPECT_EQ(TextAt(*hud().johnButton, "#2/#1"), "LEVEL 3");
    EXPECT_EQ(TextAt(*hud().saraButton, "#2/#1"), "LEVEL 4");
    Preferences::SetInt("AdamWorkerCount", 9);
    hud().ChangeWorkerStateOnUI(3);
    EXPECT_EQ(TextAt(*hud().adamButton, "#2/#1"), "LEVEL 9") << "any other kind is Adam";
}

TEST_F(UIManagerPanelsTest, TheExitButtonsSlideTheirSheetAwayAndLeaveTheStation) {
    StartWithStation();
    for (auto [button, sheet] : {std::pair{&UIManager::exitCharacterUpgradeButton, "#0/#0"},
                                 {&UIManager::exitWorkerUpgradeButton, "#1/#0"}}) {
        // The sheet is found by path under inGameParent and put at its open position by hand,
        // because no station opened it in this scene.
        platform::Transform& moved = *hud().inGameParent->Find(sheet);
        moved.SetPosition({540, 470, 0}); // slid in
        ASSERT_TRUE((hud().*button)->Click());
        engine.RunFor(0.15);
        EXPECT_FLOAT_EQ(moved.position().y, -600) << sheet;
    }
    // One station serves both sheets, so one exit per button adds up to two.
    EXPECT_EQ(station().exits, 2);
}

TEST_F(UIManagerPanelsTest, TheFirstGreenButterflyAtItsExactPrice) {
    StartHud();
    SetWallet(0, 2);
    // Two diamonds are exactly the first price, so the wallet ends at 0 and the price goes from 2
    // to 4, on the panel's button as well as on the pop-up's.
    hud().UpgradeGreenButterFlyUI();
    EXPECT_EQ(stats().TotalDiamond, 0);
    EXPECT_EQ(Preferences::GetInt("GreenButterflyAmount"), 1);
    EXPECT_EQ(TextAt(*hud().greenButterflyButton, "#1"), "4");
    EXPECT_EQ(TextAt(*hud().greenButterflyUI, "#1"), "4");
    hud().SetButtonColorsByDiamond();
    EXPECT_FALSE(hud().greenButterflyButton->interactable());
}

TEST_F(UIManagerPanelsTest, MultipliersReadAsTheBankBonus) {
    StartHud();
    // The stored multiplier is the bonus over one, so the text shows 1 + value: 0.5 gives 1.5 and
    // 0.25 gives 1.25. Mind the format: 0 shows 1.0 with a decimal, while 1 shows a bare 2.
    for (auto [multiplier, shown] :
         {std::pair{0.0f, "X  1.0"}, {0.5f, "X  1.5"}, {1.0f, "X  2"}, {0.25f, "X  1.25"}}) {
        stats().greenDollarMultiplier = multiplier;
        hud().SetButterFlyMultipliers(0);
        EXPECT_EQ(TextAt(hud().greenButterflyMultiplier->transform(), "#0/#0"), shown);
    }
    const std::string pink = TextAt(hud().pinkButterflyMultiplier->transform(), "#0/#0");
    stats().gemMultiplier = 3;
    hud().SetButterFlyMultipliers(3);
    EXPECT_EQ(TextAt(hud().pinkButterflyMultiplier->transform(), "#0/#0"), pink)
        << "a kind outside 0..2 changes nothing";
}

TEST_F(UIManagerPanelsTest, TheButterflyButtonJumpsHigherPastTenDiamonds) {
    StartHud();
    for (auto [diamonds, peak] : {std::pair{10, 1.3f}, {11, 1.5f}}) {
        SetWallet(0, diamonds);
        platform::SceneObject& button = *hud().butterflyButton;
        // Hidden first, so both cases show the method turning the button on.
        button.SetActive(false);
        hud().EnableButterflyButton();
        EXPECT_TRUE(button.activeSelf());
        float highest = 0;
        // The jump swells and returns to normal size, so its peak is caught by looking after every
        // frame; a single RunFor would see only the final 1.0.
        for (int frame = 0; frame < 70; ++frame) {
            engine.Frame();
            highest = std::max(highest, button.transform().localScale().x);
        }
        EXPECT_NEAR(highest, peak, 0.01f) << diamonds << " diamonds";
        EXPECT_FLOAT_EQ(button.transform().localScale().x, 1.0f);
    }
}

TEST_F(UIManagerPanelsTest, TheButterflyPanelSwapsWithItsButtonAndOpensTheInput) {
    Preferences::SetInt("FirstLevel", 1);
    StartHud(SceneTypes::Game, [](platform::Scene& scene) {
        scene.CreateObject("Player").AddComponent<CharacterController>();
    });
    platform::SceneObject& button = *hud().butterflyButton;
    platform::SceneObject& panel = button.transform().parent()->GetChild(0).object();
    CharacterController& character = *platform::FindObjectOfType<CharacterController>();
    character.inputOpen = false;
    // Four diamonds lie between two prices: enough for gold at 4, short of pink at 7. Opening the
    // panel must refresh the buttons itself, since the test does not ask for it.
    SetWallet(0, 4);
    button.SetActive(true);
    // 0 opens the panel and hides its button, 1 does the reverse. Both take effect at once, with
    // no frame run in between.
    hud().ButterflyPanelOpen(0);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_FALSE(button.activeSelf());
    EXPECT_FALSE(hud().butterflyPopUp->activeSelf());
    EXPECT_TRUE(character.inputOpen);
    EXPECT_TRUE(hud().goldButterflyButton->interactable());
    EXPECT_FALSE(hud().pinkButterflyButton->interactable());

    hud().ButterflyPanelOpen(1);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_TRUE(button.activeSelf());
}

TEST_F(UIManagerPanelsTest, ClosingThePopUpTheFirstGemOpenedLetsTheCharacterWalkAgain) {
    StartHud(SceneTypes::Game, [](platform::Scene& scene) {
        scene.CreateObject("Player").AddComponent<CharacterController>();
    });
    CharacterController& character = *platform::FindObjectOfType<CharacterController>();
    engine.RunFor(0.1);
    character.inputOpen = false;
    // 2 is the close call. It gives the input back only when the pop-up is up; otherwise a stray
    // close would undo a stop set by something else.
    hud().ButterflyPopUpOpen(2);
    EXPECT_FALSE(character.inputOpen) << "no pop-up was up, so nothing gave the input away";

    // 1 also brings the pop-up up from hidden, without a call with 0 first.
    hud().ButterflyPopUpOpen(1);
    engine.RunFor(0.3);
    ASSERT_TRUE(hud().butterflyPopUp->activeSelf());
    // Set after the opening has played, so the true checked below can only come from the close.
    character.inputOpen = false; // the first gem's stop
    hud().ButterflyPopUpOpen(2); // its close button
    EXPECT_TRUE(character.inputOpen);
}

TEST_F(UIManagerPanelsTest, TheFirstDiamondTurnsThePopUpToItsSecondFace) {
    StartHud();
    platform::SceneObject& popUp = *hud().butterflyPopUp;
    // 0 opens the first face, 1 turns to the second, 2 closes. The waits cover the animations:
    // full size within 0.8 s, faces swapped within 0.3 s, while the close takes effect with no
    // frame run.
    hud().ButterflyPopUpOpen(0);
    engine.RunFor(0.8);
    EXPECT_TRUE(popUp.activeSelf());
    EXPECT_FLOAT_EQ(popUp.transform().localScale().x, 1.0f);
    hud().ButterflyPopUpOpen(1);
    engine.RunFor(0.3);
    EXPECT_FALSE(popUp.transform().GetChild(0).object().activeSelf());
    EXPECT_TRUE(popUp.transform().GetChild(1).object().activeSelf());
    EXPECT_TRUE(popUp.transform().parent()->GetChild(1).object().activeSelf()) << "its companion shows";
    EXPECT_TRUE(hud().butterflyButton->activeSelf());
    hud().ButterflyPopUpOpen(2);
    EXPECT_FALSE(popUp.activeSelf());
    // The companion is a sibling of the pop-up, not a child, so hiding the pop-up alone would
    // leave it on screen.
    EXPECT_FALSE(popUp.transform().parent()->GetChild(1).object().activeSelf());
}
