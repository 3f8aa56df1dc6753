#pragma once
// UIManager: the game's screen interface — the counters, the carried-money bar, the level
// progress bar, the quest banner, the win and lose panels, the renovation cover, the pre-game
// group, and the upgrade, worker and butterfly panels. Gameplay never drives these elements
// itself; it calls the operations below through `instance`.
//
// Most elements are found once at start by their position under `gameCanvas` (the table is
// Bind, in UIManager.cpp); the rest are set on the scene. An element the tree does not have is
// named once in the log when the HUD binds, and every operation that would use it leaves it
// out, so the rest of the HUD keeps working.
//
// Sources: UIManager.cpp (start-up, canvases, level-end buttons, cover), UIManagerCounters.cpp
// (counters, bars, banner, win panel), UIManagerPanels.cpp (the purchase panels).

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"
#include "platform/tween/TweenHandle.h"

namespace platform {
class Button;
class Image;
class SceneObject;
class Text;
class Transform;
} // namespace platform

class CharacterController;
class CharacterUpgrade;
class PlayerStats;

class UIManager : public platform::Component {
public:
    template <typename T> using Ref = platform::Ref<T>;
    using Object = platform::SceneObject;

    // --- state ----------------------------------------------------------------------------------
    /// The registered HUD; a second one destroys its own object while this one lives.
    static inline Ref<UIManager> instance;
    /// While false, the level progress bar ignores updates.
    bool canCount = true;

    // --- set on the scene -----------------------------------------------------------------------
    /// Root of the interface; the bound elements lie under it.
    Ref<Object> gameCanvas;
    /// The counters; each one's parent is the badge that pulses.
    Ref<platform::Text> moneyText, diamondText;
    /// Full-screen backdrop of the renovation cover and the logo on it.
    Ref<platform::Image> renovationBG, renovationLogo;
    /// The joystick's object; read by no operation.
    Ref<Object> joystick;
    /// The level progress bar; its second child holds the level label.
    Ref<platform::Image> levelProgressBar;
    Ref<platform::Text> levelPercentageText;
    /// Root of the quest banner; its second child is the banner that moves and scales.
    Ref<Object> questUI;
    /// Where the banner rests and where it is presented.
    Ref<Object> questTransform, questOpenTransform;
    Ref<platform::Text> questText, miniQuestText;
    /// Earnings line of the win panel.
    Ref<platform::Text> levelEarningMoney;
    /// The notice that the character carries all it can.
    Ref<Object> fullText;
    /// Camera objects of the choice view and of play.
    Ref<Object> chooseCam, gameCam;

    /// Blade-size upgrade; its child 0 holds the price text.
    Ref<platform::Button> upgradeSawBladeSizeButton;
    /// Kept for the scene; no operation reads them.
    Ref<platform::Button> hireWorkerButton, exitWorkerUpgradeButton;
    /// Worker buttons: child 0 the price text, child 2/1 the level text.
    Ref<platform::Button> johnButton, saraButton, adamButton;
    /// Butterfly buttons of the panel: child 1 the price text; the button enabled by the
    /// diamonds is child 0 of the button's parent.
    Ref<platform::Button> greenButterflyButton, goldButterflyButton, pinkButterflyButton;
    /// Butterfly buttons of the pop-up: child 1 the price text.
    Ref<platform::Button> greenButterflyUI, goldButterflyUI, pinkButterflyUI;
    /// Level labels of the speed, power and size upgrades.
    Ref<platform::Text> upgradeSpeedFilledBar, upgradePowerFilledBar, upgradeSizeFilledBar;
    /// The HUD button that opens the butterfly panel; child 0 of its parent is the panel.
    Ref<Object> butterflyButton;
    /// The pop-up: children 0 and 1 its two faces; child 1 of its parent is shown with it.
    Ref<Object> butterflyPopUp;
    /// Multiplier badges; child 0/0 holds the text.
    Ref<Object> greenButterflyMultiplier, goldButterflyMultiplier, pinkButterflyMultiplier;

    // --- found at start -------------------------------------------------------------------------
    Ref<CharacterController> character;
    /// The first upgrade station of the scene; the exit buttons leave it.
    Ref<CharacterUpgrade> characterUpgrade;

    Ref<Object> logoCanvas, loadingCanvas, inGameCanvas;
    Ref<Object> nonRestrictedInGameCanvas, restrictedInGameCanvas;
    Ref<Object> winGameBackground, loseGameBackfround, levelEndBackGround, storeBackground,
        unlockedItemBackground, bannerBackground;
    Ref<platform::Button> storeOpenButton, storeCloseButton, restartButton, skipLevelButton;
    Ref<Object> settingsTab;
    Ref<platform::Button> settingsButton;
    Ref<Object> totalCoinParentObject;
    Ref<platform::Text> totalCoinText;
    Ref<Object> preGameParent;
    Ref<platform::Button> startButtonFullScreen, startButtonSmall;
    Ref<Object> preGameTutorialParent;
    /// Holder of the in-game panels: 0 upgrade, 1 worker, 2 slide marker, 3 butterfly pop-up,
    /// 4 carried-money group, 5 quest group, 6 butterfly panel.
    Ref<platform::Transform> inGameParent;
    /// The upgrade and the worker panel (inGameParent 0 and 1).
    Ref<Object> inGameProgressPrent, healthBarParent;
    Ref<Object> endGameParent, winGameParent, loseGameParent, unlockedItemParent;
    Ref<platform::Button> nexLevelButton, loseLevelButton;
    Ref<Object> storeParent, tutorialParent;
    Ref<platform::Text> levelNumberText;
    Ref<platform::Button> nextChapterButton;
    /// The carried-money bar; its first child is the fill image.
    Ref<platform::Image> moneyCollectFillBar;
    /// On the upgrade sheet (inGameParent 0/0): rows 0, 1, 2 and the exit button 3.
    Ref<platform::Button> upgradeCharacterSpeedButton, upgradeCarryingCapacityButton,
        upgradeSawBladePowerButton, exitCharacterUpgradeButton;

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    // --- HUD and counters -----------------------------------------------------------------------
    /// Counts the money counter from PlayerStats.oldMoney up (or down) to the wallet, in
    /// thousands ("1.2K"), and pulses its badge.
    void RefleshMoney();
    /// Writes the diamonds and pulses their badge.
    void RefleshDiamond();
    /// Adds `val` to the carried-money bar; its full marker shows from 0.98.
    void MoneyFillBarUI(float val);
    /// Shows (true) or hides the notice that the character is full.
    void OpenFullText(bool open);
    /// Shows `temp`, the fraction of the level's work done, on the progress bar; at exactly
    /// 100 % ends the running quest, empties the bar and ignores updates for 1.5 s.
    void RefleshProgressBar(float temp);
    /// Writes "LEVEL {0}" with the event level under the progress bar.
    void RefleshProgressBarLevel();
    /// Shows `quest` in the banner, presents it large for 3 s, then puts it back.
    void OpenQuestUI(std::string quest);
    /// Shows the win panel with `value`, the money earned, and reveals it.
    void OpenWinUI(int value);
    /// Shows the pre-game group with the start buttons.
    void OpenStartButton();
    /// Fades the cover in, saves, starts the game and switches to play behind it.
    void OpenRenovationBackGround();
    /// Switches to play on the very first level.
    void OpenFirstLevel();
    /// Shows the pre-game group for 3.5 s, 1.5 s after the game starts.
    void OpenOnBoarding();
    /// Shows the next-chapter group.
    void EnableNextChapterButton();

    // --- purchase panels ------------------------------------------------------------------------
    /// Enables the speed, capacity, mow-power and worker buttons the wallet covers.
    void SetButtonsColorsByMoney();
    /// Enables the butterfly buttons (panel and pop-up) the diamonds cover.
    void SetButtonColorsByDiamond();
    /// Writes the stored worker prices on their buttons.
    void SetWorkerButtonMoneys();
    /// Writes "LEVEL {0}" with worker `temp`'s level (0 John, 1 Sara, other Adam).
    void ChangeWorkerStateOnUI(int temp);
    /// Buys a speed upgrade for its shown price when the wallet covers it.
    void UpgradeCharacterSpeedUI();
    /// Buys a blade-size upgrade when the wallet covers it.
    void UpgradeSawBladeSizeUI();
    /// Buys a mow-power upgrade for its shown price when the wallet covers it.
    void UpgradeSawBladePowerUI();
    /// Buys a capacity upgrade for its shown price when the wallet covers it.
    void UpgradeCarryingCapacityUI();
    /// Adds 1 to "SpeedFillBar" and shows it.
    void SpeedFillBarUI();
    /// Adds 1 to "SizeFillBar" and shows it.
    void SizeFillBarUI();
    /// Adds 3 to "PowerFillBar" when it is 1, else 1, and shows it.
    void PowerFillBarUI();
    /// Hires or levels up worker `temp` and redraws the worker buttons.
    void HireWorkerUI(int temp);
    /// Slides the upgrade sheet away and leaves the station.
    void ExitCharacterUpgradeButton();
    /// Slides the worker sheet away and leaves the station.
    void ExitWorkerUpgradeButton();
    /// Buys butterfly `temp` (0 green, 1 gold, 2 pink) at the butterfly station.
    void GetButterFlies(float temp);
    /// Buys a butterfly of that colour and writes its new price on both its buttons.
    void UpgradeGreenButterFlyUI();
    void UpgradeGoldButterFlyUI();
    void UpgradePinkButterFlyUI();
    /// Writes the bank bonus of butterfly kind `tmp` on its badge ("X  1.5").
    void SetButterFlyMultipliers(int tmp);
    /// Shows the butterfly button and makes it jump.
    void EnableButterflyButton();
    /// 1: the pop-up's second face; 0: the pop-up bounces in; other: hidden.
    void ButterflyPopUpOpen(int temp);
    /// 0 opens the butterfly panel; any other value closes it and shows its button.
    void ButterflyPanelOpen(int temp);

private:
    void Bind();
    void SetCanvases();
    void WireLevelEndButtons();
    void LiftRenovationCover();
    void SwitchToPlay();
    void HideUpgradePanel();
    platform::Routine OnBoardingRoutine();
    void Pulse(platform::Transform& badge);
    void UpgradeButterflyUI(int kind);
    void SellStat(bool (PlayerStats::*buy)(), int PlayerStats::*price, const Ref<platform::Button>& button);
    void SlideAway(platform::Transform* sheet);

    platform::TweenHandle moneyCount_;
    bool subscribed_ = false;
};
