/*
 * Binds the HUD's elements to their fields at start, shows the canvas that fits the scene, wires
 * the level-end buttons and runs the renovation cover. Bind has to come first, because the later
 * steps work on the fields it fills. From the cover the path is fade in, raise the game start
 * behind it, switch the cameras, fade out; the game start in turn brings up the pre-game group for
 * a while. The level-end buttons write their level counters before raising the stage end, since
 * that event makes SceneSystem choose the next scene.
 */
#include "_Managers/UIManager.h"

#include "_Behavioral/CharacterController.h"
#include "_Behavioral/PlayerStats.h"
#include "_Behavioral/Upgrades/CharacterUpgrade.h"
#include "_Managers/HudBinding.h"
#include "_Managers/PreferenceManager.h"
#include "_Managers/SceneSystem.h"
#include "_Statics/EventManager.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/store/AutoSave.h"
#include "platform/store/Preferences.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using platform::Preferences;
using platform::Tween;

namespace {

constexpr float kCoverFade = 0.5f;
// Counted from the call that lifts the cover: it stays for 1 s, then fades for 0.5 s, so it is
// gone after 1.5 s.
constexpr float kCoverHold = 1.0f;
// Long enough for the 0.5 s fade-in to finish first; the cover is then gone 2.5 s after
// OpenFirstLevel.
constexpr float kFirstLevelHold = 2.0f;
constexpr float kOnBoardingDelay = 1.5f;
// Together with the delay before it, the pre-game group is visible from 1.5 s to 5 s after the
// game start.
constexpr float kOnBoardingShown = 3.5f;

void SetAlpha(const platform::Ref<platform::Image>& image, float alpha) {
    if (platform::Image* i = image.get()) i->SetAlpha(alpha);
}

// Gives back an empty handle when the image is missing; callers chain SetDelay on the result
// without checking it.
platform::TweenHandle Fade(const platform::Ref<platform::Image>& image, float alpha, float duration) {
    if (platform::Image* i = image.get()) return Tween::Fade(*i, alpha, duration);
    return {};
}

} // namespace

void UIManager::Awake() {
    // The HUD already registered wins: the newcomer leaves `instance` alone and removes its whole
    // object, not just this component.
    if (instance && instance.get() != this) {
        platform::Destroy(object());
        return;
    }
    instance = this;
}

void UIManager::Start() {
    // A newcomer that gave way in Awake is only waiting for its destruction.
    if (instance.get() != this) return;
    character = platform::FindObjectOfType<CharacterController>();
    characterUpgrade = platform::FindObjectOfType<CharacterUpgrade>();
    // Must run before the next two calls: SetCanvases switches the canvases bound here, and
    // WireLevelEndButtons skips buttons whose fields are still empty.
    Bind();
    SetCanvases();
    WireLevelEndButtons();
    EventManager::OnGameStart.Add(this, &UIManager::OpenOnBoarding);
    // Tells OnDisable that there is a handler to remove; a newcomer that left Start early never
    // sets it.
    subscribed_ = true;
    LiftRenovationCover();
}

void UIManager::OnDisable() {
    if (!subscribed_) return;
    EventManager::OnGameStart.Remove(this, &UIManager::OpenOnBoarding);
    subscribed_ = false;
}

// The binding table: every element found by its position under gameCanvas. Fields the scene
// set already (tests and older scenes hand over the panel holder) are kept when the tree does
// not have them.
void UIManager::Bind() {
    using platform::Button;
    using platform::Image;
    using platform::Text;
    // Without the root no lookup is tried, and the fields keep whatever the scene gave them.
    if (!gameCanvas) {
        platform::Log::Error(Describe() + ": gameCanvas is not set; the HUD binds nothing from it");
        return;
    }
    HudBinding b(gameCanvas.get(), Describe(), "gameCanvas");
    auto keep = [](auto& field, auto* found) {
        if (found) field = found;
    };
    keep(logoCanvas, b.Object("#0", "logoCanvas"));
    keep(loadingCanvas, b.Object("#1", "loadingCanvas"));
    keep(inGameCanvas, b.Object("#2", "inGameCanvas"));

    // Parents are bound before their children, because each lookup starts from the field or local
    // filled just above it. Moving a child in the scene's tree shifts the positions used here, so
    // tree and table have to change together.
    keep(nonRestrictedInGameCanvas, b.Below(inGameCanvas.get(), "#0", "nonRestrictedInGameCanvas"));
    Object* always = nonRestrictedInGameCanvas.get();
    Object* backgrounds = b.Below(always, "#0", "the backgrounds");
    keep(winGameBackground, b.Below(backgrounds, "#0", "winGameBackground"));
    keep(loseGameBackfround, b.Below(backgrounds, "#1", "loseGameBackfround"));
    keep(levelEndBackGround, b.Below(backgrounds, "#2", "levelEndBackGround"));
    keep(storeBackground, b.Below(backgrounds, "#3", "storeBackground"));
    keep(unlockedItemBackground, b.Below(backgrounds, "#4", "unlockedItemBackground"));
    keep(bannerBackground, b.Below(backgrounds, "#5", "bannerBackground"));
    Object* buttons = b.Below(always, "#1", "the level buttons");
    keep(storeOpenButton, b.Element<Button>(buttons, "#0", "storeOpenButton"));
    keep(storeCloseButton, b.Element<Button>(buttons, "#1", "storeCloseButton"));
    keep(restartButton, b.Element<Button>(buttons, "#2", "restartButton"));
    keep(skipLevelButton, b.Element<Button>(buttons, "#3", "skipLevelButton"));
    keep(settingsTab, b.Below(buttons, "#4", "settingsTab"));
    keep(settingsButton, b.Element<Button>(settingsTab.get(), "#1", "settingsButton"));
    keep(totalCoinParentObject, b.Below(always, "#2", "totalCoinParentObject"));
    keep(totalCoinText, b.Element<Text>(totalCoinParentObject.get(), "#1", "totalCoinText"));

    keep(restrictedInGameCanvas, b.Below(inGameCanvas.get(), "#1", "restrictedInGameCanvas"));
    Object* play = restrictedInGameCanvas.get();
    keep(preGameParent, b.Below(play, "#0", "preGameParent"));
    keep(startButtonFullScreen, b.Element<Button>(preGameParent.get(), "#0", "startButtonFullScreen"));
    keep(startButtonSmall, b.Element<Button>(preGameParent.get(), "#1", "startButtonSmall"));
    keep(preGameTutorialParent, b.Below(preGameParent.get(), "#2", "preGameTutorialParent"));
    // Written out instead of using `keep`, because this field holds a Transform while the lookup
    // yields an object.
    if (Object* panels = b.Below(play, "#1", "inGameParent")) inGameParent = &panels->transform();
    // Taken from the field and not from the lookup, so a panel holder set by the scene still
    // serves the lookups below when the tree has none.
    Object* panels = inGameParent ? &inGameParent->object() : nullptr;
    keep(inGameProgressPrent, b.Below(panels, "#0", "inGameProgressPrent"));
    keep(healthBarParent, b.Below(panels, "#1", "healthBarParent"));
    keep(endGameParent, b.Below(play, "#2", "endGameParent"));
    keep(winGameParent, b.Below(endGameParent.get(), "#0", "winGameParent"));
    keep(nexLevelButton, b.Element<Button>(winGameParent.get(), "#1", "nexLevelButton"));
    keep(loseGameParent, b.Below(endGameParent.get(), "#1", "loseGameParent"));
    keep(loseLevelButton, b.Element<Button>(loseGameParent.get(), "#0", "loseLevelButton"));
    keep(unlockedItemParent, b.Below(endGameParent.get(), "#2/#0", "unlockedItemParent"));
    keep(storeParent, b.Below(play, "#3", "storeParent"));
    keep(tutorialParent, b.Below(play, "#4", "tutorialParent"));
    // A path of several steps: child 5 of the restricted canvas, then its child 0, then that one's
    // child 1.
    keep(levelNumberText, b.Element<Text>(play, "#5/#0/#1", "levelNumberText"));
    keep(nextChapterButton, b.Element<Button>(play, "#6/#0", "nextChapterButton"));
    keep(moneyCollectFillBar, b.Element<Image>(panels, "#4/#0/#0", "moneyCollectFillBar"));

    Object* sheet = b.Below(inGameProgressPrent.get(), "#0", "the upgrade sheet");
    keep(upgradeCharacterSpeedButton, b.Element<Button>(sheet, "#0/#0", "upgradeCharacterSpeedButton"));
    keep(upgradeCarryingCapacityButton, b.Element<Button>(sheet, "#1/#0", "upgradeCarryingCapacityButton"));
    keep(upgradeSawBladePowerButton, b.Element<Button>(sheet, "#2/#0", "upgradeSawBladePowerButton"));
    keep(exitCharacterUpgradeButton, b.Element<Button>(sheet, "#3", "exitCharacterUpgradeButton"));
}

void UIManager::SetCanvases() {
    SceneSystem* system = SceneSystem::instance.get();
    if (!system) return;
    const SceneTypes type = system->sceneType;
    // For a scene of kind None the canvases stay as the scene left them; otherwise exactly one of
    // the three is switched on.
    if (type != SceneTypes::Logo && type != SceneTypes::Loading && type != SceneTypes::Game) return;
    platform::SetActive(logoCanvas, type == SceneTypes::Logo);
    platform::SetActive(loadingCanvas, type == SceneTypes::Loading);
    platform::SetActive(inGameCanvas, type == SceneTypes::Game);
}

void UIManager::WireLevelEndButtons() {
    if (platform::Button* next = nexLevelButton.get()) {
        next->onClick.AddListener([] {
            // The SDK hears the level just finished, so this comes before the counter is raised:
            // with "CurrentLevel" at 4 it is told 4, and 5 is stored.
            platform::PublisherSdk::LevelCompleted(platform::LevelType::Regular,
                                                   Preferences::GetInt("CurrentLevel", 1));
            Preferences::SetInt("CurrentLevel", Preferences::GetInt("CurrentLevel", 0) + 1);
            Preferences::SetInt("GameLevel", Preferences::GetInt("GameLevel", 0) + 1);
            Preferences::SetInt("FirstLevel", 1);
            // Comes last because SceneSystem answers this event by loading a game scene picked
            // from "GameLevel"; raised earlier, it would still read the old level.
            EventManager::SceneEndEvent();
        });
    }
    if (platform::Button* restart = restartButton.get()) {
        // Loads directly without raising the stage end, so the handlers of OnSceneEnd do not run
        // and SDKManager's event level stays the same.
        restart->onClick.AddListener([] {
            if (SceneSystem* system = SceneSystem::instance.get()) system->LoadLevel();
        });
    }
    if (platform::Button* lose = loseLevelButton.get())
        lose->onClick.AddListener([] { EventManager::SceneEndEvent(); });
    if (platform::Button* chapter = nextChapterButton.get()) {
        chapter->onClick.AddListener([] {
            // Raised before the stage end so that the scene choice already sees the new house
            // level.
            if (PreferenceManager* prefs = PreferenceManager::instance.get())
                prefs->SetCurrentLevel(prefs->CurrentLevel() + 1);
            EventManager::SceneEndEvent();
            if (PlayerStats* stats = PlayerStats::instance.get()) stats->IncreaseMoney(250);
            // The garden counter starts over with the new chapter; LevelManager turns the 0 into 1
            // when it reads the counters.
            Preferences::SetInt("CurrentLevel", 0);
        });
    }
}

// --- the renovation cover -------------------------------------------------------------------

void UIManager::LiftRenovationCover() {
    // The guide's select hand comes with the onboarding guide; the fade itself is all the cover
    // needs today.
    Fade(renovationLogo, 0, kCoverFade).SetDelay(kCoverHold);
    Fade(renovationBG, 0, kCoverFade).SetDelay(kCoverHold);
}

void UIManager::OpenRenovationBackGround() {
    // Both images start from fully transparent, whatever an earlier fade left behind.
    SetAlpha(renovationBG, 0);
    SetAlpha(renovationLogo, 0);
    // The level is about to change under the cover: what the player built so far is kept now.
    platform::AutoSave::Save();
    Fade(renovationBG, 1, kCoverFade);
    platform::Image* logo = renovationLogo.get();
    if (!logo) {
        // Without the logo there is no fade to wait for; the game must still start.
        platform::Log::Error(Describe() + ": renovationLogo is not set; the game starts without the cover");
        // Runs while the backdrop is still fading in. That takes 0.5 s and the fade-out waits 1 s,
        // so the two fades do not overlap.
        SwitchToPlay();
        return;
    }
    // The logo's fade times the switch: the backdrop's fade started just before with the same 0.5
    // s, so both are opaque when play begins behind them.
    Tween::Fade(*logo, 1, kCoverFade).SetOwner(*this).OnComplete([this] { SwitchToPlay(); });
}

// Unlike OpenRenovationBackGround, this neither saves nor raises the game start, and it switches
// the cameras at once instead of waiting for the cover to close.
void UIManager::OpenFirstLevel() {
    platform::SetActive(gameCam, true);
    platform::SetActive(chooseCam, false);
    HideUpgradePanel();
    Fade(renovationBG, 1, kCoverFade);
    Fade(renovationLogo, 0, kCoverFade).SetDelay(kFirstLevelHold);
    Fade(renovationBG, 0, kCoverFade).SetDelay(kFirstLevelHold);
}

void UIManager::SwitchToPlay() {
    // Raised before the cover starts to lift, so what the handlers set up at once happens behind
    // it.
    EventManager::GameStartEvent();
    platform::SetActive(gameCam, true);
    platform::SetActive(chooseCam, false);
    HideUpgradePanel();
    Fade(renovationLogo, 0, kCoverFade).SetDelay(kCoverHold);
    Fade(renovationBG, 0, kCoverFade).SetDelay(kCoverHold);
}

void UIManager::HideUpgradePanel() {
    platform::Transform* panels = inGameParent.get();
    // Reaches the upgrade panel as child 0 of the holder, which also works when only the holder
    // was set and `inGameProgressPrent` stayed empty.
    if (panels && panels->childCount() > 0) panels->GetChild(0).object().SetActive(false);
}

// --- the pre-game group ---------------------------------------------------------------------

void UIManager::OpenOnBoarding() { StartRoutine(OnBoardingRoutine()); }

platform::Routine UIManager::OnBoardingRoutine() {
    co_await platform::Wait(kOnBoardingDelay);
    platform::SetActive(preGameParent, true);
    co_await platform::Wait(kOnBoardingShown);
    platform::SetActive(preGameParent, false);
}

// Sets no timer of its own, but an OnBoardingRoutine still running will hide the group again at
// its end.
void UIManager::OpenStartButton() { platform::SetActive(preGameParent, true); }

void UIManager::EnableNextChapterButton() {
    if (platform::Button* button = nextChapterButton.get()) {
        // The button sits inside the group that is hidden as a whole, so its parent is switched on
        // and not the button itself.
        if (platform::Transform* parent = button->transform().parent()) parent->object().SetActive(true);
    }
}

void UIManager::OpenFullText(bool open) { platform::SetActive(fullText, open); }
