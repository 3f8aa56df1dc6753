#include "content/hud/HudCanvas.h"

#include "_Behavioral/MoneyUi.h"
#include "_Behavioral/PlayerStats.h"
#include "_Managers/UIManager.h"
#include "content/hud/HudArt.h"
#include "content/hud/HudOpening.h"
#include "content/hud/HudParts.h"
#include "content/hud/HudStartButtons.h"
#include "content/hud/HudWidgets.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

using platform::SceneObject;
using namespace hud;

namespace {

// Top of the screen, in canvas pixels from its centre.
constexpr float kTop = 960;

// A counter: a dark pill with its icon overlapping the left end and the number in white.
// The number's parent is the pill, which is what pulses when the number changes.
platform::Text& Counter(SceneObject& parent, const char* name, platform::Vector2 at, bool coin) {
    platform::Image& pill = Plate(parent, name, at, {380, 104}, palette::kShade, 52);
    if (coin)
        CoinIcon(pill.object(), "Icon", {-150, 0}, 112);
    else
        GemIcon(pill.object(), "Icon", {-150, 0}, 104);
    return Label(pill.object(), "Value", "0", {40, 0}, {280, 100}, 64);
}

// The layer that is always on screen: the unused backgrounds and level buttons the HUD still
// finds by position, the legacy coin group, and the two counters.
void BuildAlwaysOn(SceneObject& layer, UIManager& manager) {
    SceneObject& backgrounds = Group(layer, "Backgrounds");
    for (const char* name : {"WinBackground", "LoseBackground", "LevelEndBackground", "StoreBackground",
                             "UnlockedItemBackground", "BannerBackground"})
        Group(backgrounds, name, false);
    SceneObject& buttons = Group(layer, "LevelButtons");
    // None of these is offered in this chapter: the restart button stays hidden.
    for (const char* name : {"StoreOpen", "StoreClose", "Restart", "SkipLevel"})
        ButtonAt(buttons, name, {420, kTop - 260}, {120, 120}, palette::kSheet).object().SetActive(false);
    SceneObject& settings = Group(buttons, "SettingsTab", false);
    Spot(settings, "Icon", {420, kTop - 400});
    ButtonAt(settings, "Settings", {420, kTop - 400}, {120, 120}, palette::kSheet);
    SceneObject& legacy = Group(layer, "TotalCoin", false);
    CoinIcon(legacy, "Icon", {0, 0}, 80);
    Label(legacy, "Value", "0", {80, 0}, {200, 80}, 48);

    SceneObject& counters = Band(layer, "Counters", Edge::Top);
    manager.moneyText = &Counter(counters, "Money", {-290, kTop - 92}, true);
    // Where the coins of a sale fly to.
    manager.moneyText->transform().parent()->object().AddComponent<MoneyUi>();
    manager.diamondText = &Counter(counters, "Diamonds", {290, kTop - 92}, false);
}

// Shown before a later level starts: a tap anywhere (or on the button) opens the renovation
// cover and starts the level. The hint under it stays for the first seconds of play.
void BuildPreGame(platform::Scene& scene, SceneObject& preGame) {
    auto& whole = platform::UIRect::CreateChild(preGame, "StartFullScreen", {.fillParent = true});
    whole.object().AddComponent<platform::Image>({.color = {0, 0, 0, 0}, .raycastTarget = true});
    platform::Button& fullScreen = whole.object().AddComponent<platform::Button>();
    platform::Button& small = ButtonAt(preGame, "StartSmall", {0, -520}, {560, 150}, palette::kBuy);
    Label(small.object(), "Caption", "TAP TO PLAY", {0, 6}, {560, 150}, 64);
    SceneObject& hint = Group(preGame, "Tutorial");
    Plate(hint, "Back", {0, -700}, {720, 96}, palette::kShade, 48);
    Label(hint, "Text", "Hold and drag to walk and mow", {0, -700}, {720, 96}, 44);
    // On an object of its own: the group starts hidden, and the buttons must learn of the game's
    // start even if it never shows.
    auto& start = scene.CreateObject("HudStartButtons").AddComponent<HudStartButtons>();
    start.group = preGame;
    start.buttons = {&fullScreen, &small};
}

void BuildCover(SceneObject& canvas, UIManager& manager) {
    auto& backdrop = platform::UIRect::CreateChild(canvas, "RenovationCover", {.fillParent = true});
    // The cover hides the switch to play, not the HUD's buttons: it lets taps through.
    manager.renovationBG = &backdrop.object().AddComponent<platform::Image>(
        {.color = {0.36f, 0.62f, 0.27f, 1}, .raycastTarget = false});
    auto& logo = platform::UIRect::CreateChild(backdrop.object(), "Logo", {.size = {460, 460}}, {0, 120});
    manager.renovationLogo =
        &logo.object().AddComponent<platform::Image>({.sprite = HouseBadge(), .raycastTarget = false});
}

} // namespace

UIManager& BuildHud(platform::Scene& scene) {
    SceneObject& canvas = scene.CreateObject("GameCanvas");
    // The whole reference shows on any shape: a tall phone gets extra height, a tablet extra
    // width. The counters and the quest bar hang from the top, the panels and the carried-money
    // bar from the bottom, so the extra room opens up in the middle, over the garden.
    canvas.AddComponent<platform::Canvas>(platform::CanvasDef{.match = platform::CanvasMatch::Expand});
    auto& manager = scene.CreateObject("UIManager").AddComponent<UIManager>();
    manager.gameCanvas = canvas;

    Group(canvas, "LogoCanvas", false);
    Group(canvas, "LoadingCanvas", false);
    SceneObject& inGame = Group(canvas, "InGameCanvas");
    BuildAlwaysOn(Group(inGame, "NonRestricted"), manager);

    SceneObject& play = Group(inGame, "Restricted");
    BuildPreGame(scene, Group(play, "PreGame", false));
    SceneObject* statsObject = scene.FindPath("PlayerStats");
    BuildPanels(Group(play, "InGame"), manager,
                statsObject ? statsObject->GetComponent<PlayerStats>() : nullptr);
    BuildEndScreens(Group(play, "EndGame"), manager);
    Group(play, "Store", false);
    Group(play, "Tutorial", false);
    SceneObject& levelNumber = Band(play, "LevelNumber", Edge::Top, false);
    SceneObject& numberHolder = Group(levelNumber, "Holder");
    Spot(numberHolder, "Back", {0, 0});
    Label(numberHolder, "Text", "", {0, kTop - 220}, {400, 80}, 48);
    SceneObject& chapter = Group(play, "NextChapter", false);
    platform::Button& next = ButtonAt(chapter, "NextChapterButton", {0, -560}, {600, 150}, palette::kBuy);
    Label(next.object(), "Caption", "NEXT CHAPTER", {0, 6}, {600, 150}, 60);

    BuildCover(canvas, manager);

    if (SceneObject* joystick = scene.FindPath("PlayCanvas/Joystick")) manager.joystick = joystick;
    if (SceneObject* camera = scene.FindPath("PlayCam")) manager.gameCam = camera;
    scene.CreateObject("HudOpening").AddComponent<HudOpening>();
    return manager;
}
