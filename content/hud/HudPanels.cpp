// The panel holder of the HUD: the sheets that slide up at the stations, the butterfly
// pop-up and panel, the carried-money bar and the quest group with the level bar.

#include <functional>
#include <memory>
#include <string>

#include "_Behavioral/PlayerStats.h"
#include "_Managers/UIManager.h"
#include "_Statics/UpgradeManager.h"
#include "content/art/GeneratedSprites.h"
#include "content/hud/HudArt.h"
#include "content/hud/HudParts.h"
#include "content/hud/HudWidgets.h"
#include "content/hud/ParkedSheet.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/store/Preferences.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

using platform::SceneObject;
using platform::Vector2;

namespace hud {
namespace {

// Half the reference height. Adding it to a y measured from the centre gives the canvas height
// that Transform positions use here: -1560 + 960 = -600.
constexpr float kTop = 960;
// A sheet waits with its centre at canvas height −600, below the screen, until its station
// slides it up to the marker; the marker puts it over the lower half of a portrait screen.
constexpr float kSheetAwayLocal = -600 - kTop;
// On the reference screen this is canvas height 470, so the 860 pixel upgrade sheet spans 40 to
// 900 and stays below the middle at 960.
constexpr float kSheetShownLocal = -490;

using Hud = platform::Ref<UIManager>;

// Ties a button to a manager method. The listener holds a reference to the manager and tests it at
// each click, so a click that comes when the manager is gone does nothing.
void OnClick(platform::Button& button, Hud manager, std::function<void(UIManager&)> action) {
    button.onClick.AddListener([manager, action = std::move(action)] {
        if (manager) action(*manager);
    });
}

// The round red button in a sheet's top right corner.
platform::Button& CloseButton(SceneObject& sheet, const char* name, Vector2 at) {
    platform::Button& close = ButtonAt(sheet, name, at, {110, 110}, palette::kAlert);
    Label(close.object(), "Cross", "X", {0, 4}, {110, 110}, 60);
    return close;
}

// A round badge with a glyph: what an upgrade row or a card shows at its side.
void Badge(SceneObject& parent, const char* glyph, Vector2 at, float side, platform::Color color) {
    auto& disc = platform::UIRect::CreateChild(parent, "Icon", {.size = {side, side}}, at);
    disc.object().AddComponent<platform::Image>(
        {.color = color, .sprite = art::Disc(), .raycastTarget = false});
    // The glyph scales with the disc, and the cast drops the fraction: a side of 112 gives 61.6,
    // so size 61.
    Label(disc.object(), "Glyph", glyph, {0, 0}, {side, side}, static_cast<int>(side * 0.55f));
}

// One row of the upgrade sheet: its buy button, the group that holds the title, the price (laid
// over the button) and the level, and its badge. The HUD reads the price at child 1/1 of the
// button's parent.
struct Row {
    // Carries the parts a caller must wire up from UpgradeRow to BuildUpgradeSheet. The pointers
    // own nothing; the components belong to the scene objects they were added to.
    platform::Button* button;
    platform::Text* level;
    platform::Image* fill;
};
// Builds the parts of a row and leaves the wiring to the caller. `detail` fills the level line,
// which HudOpening overwrites for the speed and power rows; the capacity row keeps its fixed
// sentence because its level text is not handed to the manager.
Row UpgradeRow(SceneObject& sheet, const char* name, const char* title, const char* detail, const char* glyph,
               platform::Color tint, float y, int price) {
    SceneObject& row = Spot(sheet, name, {0, y}, {920, 130});
    // The button has to be created before the info group, and the title before the price.
    // HudOpening writes the price at child 1 of child 1 of the row, and another order would send
    // the number into the wrong text or nowhere.
    platform::Button& buy = ButtonAt(row, "Buy", {290, 0}, {300, 116}, palette::kBuy);
    SceneObject& info = Group(row, "Info");
    Label(info, "Title", title, {-110, 34}, {420, 60}, 46, palette::kInk);
    Label(info, "Price", std::to_string(price), {320, 4}, {200, 90}, 54);
    platform::Text& level =
        Label(info, "Level", detail, {-110, -12}, {420, 44}, 32, {0.45f, 0.45f, 0.52f, 1});
    CoinIcon(info, "Coin", {200, 2}, 64);
    Badge(row, glyph, {-385, 0}, 112, tint);
    // The upgrade's progress: each upgrade of the stat fills it by a share; it is saved.
    platform::Image& track = Plate(row, "Progress", {-110, -50}, {300, 18}, {0, 0, 0, 0.12f}, 9);
    auto& fill = platform::UIRect::CreateChild(track.object(), "Fill", {.size = {300, 18}});
    // Has the same size as the track, and fillAmount decides how much of it shows. It starts at 0
    // and gets its saved value when HudOpening registers the image with the automatic save.
    platform::Image& filled = fill.object().AddComponent<platform::Image>(
        {.color = tint, .sprite = RoundedBox({300, 18}, 9), .fillAmount = 0, .raycastTarget = false});
    return {&buy, &level, &filled};
}

// Builds the sheet and hands its buttons, level texts and fill images to the manager and the
// stats. `stats` may be null: the rows still work as buttons, but their fill images are then not
// linked to any stat, and HudOpening has nothing to register for them.
void BuildUpgradeSheet(SceneObject& panel, UIManager& manager, PlayerStats* stats) {
    platform::Image& sheet =
        Plate(panel, "Sheet", {0, kSheetAwayLocal}, {1000, 860}, palette::kSheet, 56, true);
    SceneObject& s = sheet.object();
    s.AddComponent<ParkedSheet>();
    const Hud hud(&manager);
    // First captions only. HudOpening replaces them with the prices from UpgradeManager a frame
    // after the scene starts, so changing a number here does not change what an upgrade costs.
    const int speedPrice = 100, capacityPrice = 100, powerPrice = 100, sizePrice = 150;

    Row speed = UpgradeRow(s, "Speed", "SPEED", "LEVEL 1", "»", {0.33f, 0.62f, 0.95f, 1}, 200, speedPrice);
    manager.upgradeCharacterSpeedButton = speed.button;
    manager.upgradeSpeedFilledBar = speed.level;
    if (stats) stats->speedFillImage = speed.fill;
    OnClick(*speed.button, hud, [](UIManager& m) {
        // The upgrade call gives no result to test here, so a changed price stands for a completed
        // purchase. Without the comparison the bar would also advance on a click that bought
        // nothing.
        const int before = UpgradeManager::GetCharacterSpeedMoney();
        m.UpgradeCharacterSpeedUI();
        if (UpgradeManager::GetCharacterSpeedMoney() != before) m.SpeedFillBarUI();
    });

    Row capacity = UpgradeRow(s, "Capacity", "CAPACITY", "Carry more bales", "+", {0.96f, 0.62f, 0.20f, 1},
                              50, capacityPrice);
    manager.upgradeCarryingCapacityButton = capacity.button;
    if (stats) stats->capacityFillImage = capacity.fill;
    OnClick(*capacity.button, hud, [](UIManager& m) { m.UpgradeCarryingCapacityUI(); });

    Row power =
        UpgradeRow(s, "Power", "MOW POWER", "LEVEL 1", "*", {0.85f, 0.33f, 0.33f, 1}, -100, powerPrice);
    manager.upgradeSawBladePowerButton = power.button;
    manager.upgradePowerFilledBar = power.level;
    if (stats) stats->mowFillImage = power.fill;
    OnClick(*power.button, hud, [](UIManager& m) {
        // Same test as in the speed row: the bar moves on only if the power price changed during
        // the call.
        const int before = UpgradeManager::GetSawBladePowerMoney();
        m.UpgradeSawBladePowerUI();
        if (UpgradeManager::GetSawBladePowerMoney() != before) m.PowerFillBarUI();
    });

    platform::Button& exit = CloseButton(s, "Exit", {440, 380});
    manager.exitCharacterUpgradeButton = &exit;
    OnClick(exit, hud, [](UIManager& m) { m.ExitCharacterUpgradeButton(); });

    // The blade-size row keeps its price on the button itself (child 0).
    SceneObject& size = Spot(s, "BladeSize", {0, -250}, {920, 130});
    platform::Button& buySize = ButtonAt(size, "Buy", {290, 0}, {300, 116}, palette::kBuy);
    // Must stay the button's first child, ahead of the coin, because HudOpening writes this price
    // at child 0 of the button and not through the row as it does for the other three.
    Label(buySize.object(), "Price", std::to_string(sizePrice), {30, 4}, {200, 90}, 54);
    CoinIcon(buySize.object(), "Coin", {-90, 2}, 64);
    SceneObject& sizeInfo = Group(size, "Info");
    Label(sizeInfo, "Title", "BLADE SIZE", {-110, 24}, {420, 60}, 46, palette::kInk);
    manager.upgradeSizeFilledBar =
        &Label(sizeInfo, "Level", "LEVEL 1", {-110, -30}, {420, 50}, 34, {0.45f, 0.45f, 0.52f, 1});
    Badge(size, "O", {-385, 0}, 112, {0.45f, 0.72f, 0.35f, 1});
    manager.upgradeSawBladeSizeButton = &buySize;
    OnClick(buySize, hud, [](UIManager& m) { m.UpgradeSawBladeSizeUI(); });

    Label(s, "Title", "UPGRADES", {0, 352}, {600, 90}, 64, palette::kInk);
}

// A worker card: the price at the bottom (child 0), the portrait and name, the level pill at
// the top (child 2, its text child 1), and a coin beside the price.
platform::Button& WorkerCard(SceneObject& sheet, const char* name, float x, platform::Color color,
                             int price) {
    // `name` must not be empty, since its first letter becomes the initial on the portrait. The
    // children are created in the order price, portrait, level, coin, and the first and third are
    // found by their index.
    platform::Button& card = ButtonAt(sheet, name, {x, -40}, {290, 480}, color);
    SceneObject& c = card.object();
    Label(c, "Price", std::to_string(price), {30, -170}, {200, 90}, 56);
    SceneObject& portrait = Group(c, "Portrait");
    auto& face = platform::UIRect::CreateChild(portrait, "Face", {.size = {170, 170}}, {0, 40});
    face.object().AddComponent<platform::Image>(
        {.color = {1.0f, 0.86f, 0.70f, 1}, .sprite = art::Disc(), .raycastTarget = false});
    Label(face.object(), "Initial", std::string(1, name[0]), {0, 0}, {170, 170}, 100, palette::kInk);
    Label(portrait, "Name", name, {0, -80}, {280, 60}, 44);
    SceneObject& level = Group(c, "Level");
    Plate(level, "Pill", {0, 185}, {230, 64}, {0, 0, 0, 0.3f}, 32);
    // HIRE is the text of a worker not yet hired. For a saved level above 0 HudOpening asks the
    // manager to change the card's state as the scene opens.
    Label(level, "Text", "HIRE", {0, 185}, {230, 64}, 36);
    CoinIcon(c, "Coin", {-70, -168}, 66);
    return card;
}

void BuildWorkerSheet(SceneObject& panel, UIManager& manager) {
    platform::Image& sheet =
        Plate(panel, "Sheet", {0, kSheetAwayLocal}, {1000, 760}, palette::kSheet, 56, true);
    SceneObject& s = sheet.object();
    s.AddComponent<ParkedSheet>();
    const Hud hud(&manager);
    Label(s, "Title", "HIRE HELPERS", {0, 300}, {700, 90}, 64, palette::kInk);
    // The index in this table is the worker's kind. It goes to HireWorkerUI and matches the order
    // in which HudOpening reads the levels, so a reordered row would hire one worker and show
    // another. The cards are 290 wide and 320 apart, which leaves gaps of 30.
    const struct {
        const char* name;
        float x;
        platform::Color color;
        int price;
        platform::Ref<platform::Button> UIManager::*field;
    } cards[] = {{"John", -320, {0.30f, 0.56f, 0.90f, 1}, 300, &UIManager::johnButton},
                 {"Sara", 0, {0.93f, 0.50f, 0.30f, 1}, 600, &UIManager::saraButton},
                 {"Adam", 320, {0.55f, 0.40f, 0.80f, 1}, 900, &UIManager::adamButton}};
    for (int kind = 0; kind < 3; ++kind) {
        platform::Button& card =
            WorkerCard(s, cards[kind].name, cards[kind].x, cards[kind].color, cards[kind].price);
        // Stores the card in the manager field named by the table: the member pointer is read from
        // the row first and then applied to the manager.
        manager.*cards[kind].field = &card;
        // The kind is captured by value, because the loop variable is gone by the time of a click.
        OnClick(card, hud, [kind](UIManager& m) { m.HireWorkerUI(kind); });
    }
    platform::Button& exit = CloseButton(s, "Exit", {440, 330});
    manager.exitWorkerUpgradeButton = &exit;
    OnClick(exit, hud, [](UIManager& m) { m.ExitWorkerUpgradeButton(); });
}

// A butterfly drawn from two pairs of wings and a body, tinted by its kind.
void Butterfly(SceneObject& parent, Vector2 at, float side, platform::Color wings) {
    // The parts are fractions of `side`, so the figure scales as a whole. At 180 the upper wings
    // are 90 across and sit 43.2 to either side, the lower ones are 64.8 across, and the body is
    // 21.6 by 126. The body comes last so that it lies over the wings.
    SceneObject& b = Spot(parent, "Butterfly", at, {side, side});
    for (float dx : {-0.24f, 0.24f}) {
        auto& upper = platform::UIRect::CreateChild(b, "Wing", {.size = {side * 0.5f, side * 0.5f}},
                                                    {dx * side, 0.14f * side});
        upper.object().AddComponent<platform::Image>(
            {.color = wings, .sprite = art::Disc(), .raycastTarget = false});
        auto& lower = platform::UIRect::CreateChild(b, "Wing", {.size = {side * 0.36f, side * 0.36f}},
                                                    {dx * side * 0.8f, -0.2f * side});
        lower.object().AddComponent<platform::Image>(
            {.color = wings, .sprite = art::Disc(), .raycastTarget = false});
    }
    Plate(b, "Body", {0, 0}, {side * 0.12f, side * 0.7f}, palette::kInk, side * 0.06f);
}

// The array index is the butterfly's kind: 0 green, 1 gold, 2 pink. The pop-up, the panel and
// HudOpening's price arrays all rely on this order. The price is the first caption and is
// overwritten when HudOpening runs.
struct ButterflyKind {
    const char* name;
    platform::Color color;
    int price;
};
constexpr ButterflyKind kButterflies[] = {{"GREEN", {0.45f, 0.85f, 0.40f, 1}, 2},
                                          {"GOLD", {1.0f, 0.80f, 0.25f, 1}, 4},
                                          {"PINK", {0.98f, 0.55f, 0.75f, 1}, 7}};

// A buy button priced in diamonds: caption (child 0), price (child 1), gem.
platform::Button& DiamondButton(SceneObject& parent, Vector2 at, float width, int price, const Hud& hud,
                                int kind) {
    platform::Button& buy = ButtonAt(parent, "Buy", at, {width, 110}, palette::kBuy);
    // Caption first, price second: HudOpening writes the price at child 1 of the button, for the
    // pop-up and the panel alike.
    Label(buy.object(), "Caption", "BUY", {-60, 4}, {120, 90}, 40);
    Label(buy.object(), "Price", std::to_string(price), {40, 4}, {100, 90}, 52);
    GemIcon(buy.object(), "Gem", {95, 2}, 56);
    // Both shops buy through this one listener, so a purchase takes the same path wherever the
    // button sits. The cast is there because the manager takes the kind as a float.
    OnClick(buy, hud, [kind](UIManager& m) { m.GetButterFlies(static_cast<float>(kind)); });
    return buy;
}

void BuildPopUp(SceneObject& holder, UIManager& manager) {
    const Hud hud(&manager);
    platform::Image& card = Plate(holder, "PopUp", {20, 60}, {820, 720}, palette::kSheet, 56, true);
    SceneObject& popUp = card.object();
    // Hidden in two ways, by scale 0 and by being inactive, so opening it takes both activating
    // the object and scaling it up. The manager gets the object itself for that.
    popUp.transform().SetLocalScale(platform::Math::Zero);
    popUp.SetActive(false);
    manager.butterflyPopUp = popUp;

    // The pop-up has two pages that share one card: this one is active from the start, the shop
    // below is built hidden. The close button belongs to the card and so serves both.
    SceneObject& intro = Group(popUp, "Found");
    GemIcon(intro, "Gem", {0, 170}, 200);
    Label(intro, "Title", "YOU FOUND A GEM!", {0, 10}, {780, 90}, 60, palette::kInk);
    Label(intro, "Line1", "Gems buy butterflies, and each", {0, -90}, {780, 60}, 40, palette::kInk);
    Label(intro, "Line2", "butterfly raises what the bank pays.", {0, -150}, {780, 60}, 40, palette::kInk);

    SceneObject& shop = Group(popUp, "Shop", false);
    Label(shop, "Title", "BUTTERFLIES", {0, 280}, {700, 90}, 60, palette::kInk);
    platform::Ref<platform::Button> UIManager::*const fields[] = {
        &UIManager::greenButterflyUI, &UIManager::goldButterflyUI, &UIManager::pinkButterflyUI};
    for (int kind = 0; kind < 3; ++kind) {
        // Columns at -265, 0 and 265; with buttons 240 wide that leaves 25 between them.
        const float x = -265.0f + 265.0f * static_cast<float>(kind);
        Butterfly(shop, {x, 90}, 180, kButterflies[kind].color);
        Label(shop, "Name", kButterflies[kind].name, {x, -40}, {260, 60}, 40, palette::kInk);
        manager.*fields[kind] = &DiamondButton(shop, {x, -150}, 240, kButterflies[kind].price, hud, kind);
    }
    platform::Button& close = CloseButton(popUp, "Close", {360, 320});
    OnClick(close, hud, [](UIManager& m) { m.ButterflyPopUpOpen(2); });

    SceneObject& hint = Group(holder, "Hint", false);
    Plate(hint, "Back", {100, 560}, {460, 90}, palette::kShade, 45);
    Label(hint, "Text", "Tap the butterfly!", {100, 560}, {460, 90}, 42);
}

void BuildMoneyBar(SceneObject& group, UIManager& manager) {
    SceneObject& frame = Group(group, "Frame");
    // The bar spans -70 to 390 in height. The coin at -95 overlaps its lower end, and the FULL tag
    // at 430 begins at 394, just above the upper end.
    platform::Image& back = Plate(frame, "Bar", {-470, 160}, {76, 460}, palette::kShade, 38);
    // The fill is the bar's first child; it grows from the bottom as bales go on the back.
    auto& fill = platform::UIRect::CreateChild(back.object(), "Fill", {.size = {56, 440}});
    fill.object().AddComponent<platform::Image>({.color = palette::kBuy,
                                                 .sprite = RoundedBox({56, 440}, 28),
                                                 .fillAmount = 0,
                                                 .fillMethod = platform::FillMethod::Vertical,
                                                 .raycastTarget = false});
    CoinIcon(frame, "Coin", {-470, -95}, 92);
    // The manager receives the dark back plate and not the fill, which it can reach as the plate's
    // first child. Anything added to the plate has to come after the fill.
    manager.moneyCollectFillBar = &back;
    SceneObject& full = Group(group, "Full", false);
    Plate(full, "Back", {-440, 430}, {170, 72}, palette::kAlert, 36);
    Label(full, "Text", "FULL", {-440, 432}, {170, 72}, 44);
    manager.fullText = full;
}

void BuildQuestGroup(SceneObject& group, UIManager& manager) {
    const float barY = kTop - 200;
    SceneObject& quest = Group(group, "Quest");
    // An empty marker at the banner's resting place. Together with the Open marker below it gives
    // the manager the two ends of the banner's move, so a change of barY must reach both this
    // marker and the banner.
    manager.questTransform = &Spot(quest, "Rest", {20, barY});
    // At rest the banner sits under the bar, which covers it; presented, it grows mid-screen.
    platform::Image& banner = Plate(quest, "Banner", {20, barY}, {540, 60}, palette::kSheet, 30);
    manager.questText = &Label(banner.object(), "Text", "", {0, 2}, {520, 56}, 34, palette::kInk);
    manager.questOpenTransform = &Spot(quest, "Open", {0, 260});
    manager.questUI = quest;

    // One line under the counters: the level, the bar with the quest on it, the percentage.
    // Opaque, and larger than the banner resting under it.
    Plate(group, "BarBack", {20, barY}, {640, 72}, {0.16f, 0.19f, 0.25f, 1}, 36);
    // Leaves a rim of 12 on each side of the back plate: (640 - 616) / 2 and (72 - 48) / 2. The
    // back plate has to be created after the quest group above, since later siblings cover earlier
    // ones.
    auto& bar = platform::UIRect::CreateChild(group, "Bar", {.size = {616, 48}}, {20, barY});
    manager.levelProgressBar =
        &bar.object().AddComponent<platform::Image>({.color = palette::kCoin,
                                                     .sprite = RoundedBox({616, 48}, 24),
                                                     .fillAmount = 0,
                                                     .raycastTarget = false});
    Spot(bar.object(), "Edge", {0, 0});
    Label(bar.object(), "Level", "LEVEL 1", {-400, 0}, {170, 60}, 34);
    manager.levelPercentageText = &Label(group, "Percent", "%0", {420, barY}, {150, 60}, 40);
    // Created after the bar so that the caption lies over the fill and stays readable as the bar
    // grows.
    manager.miniQuestText = &Label(group, "Caption", "", {20, barY}, {600, 48}, 32);
}

// Builds the butterfly sheet and the round button that opens it away from the station. The sheet
// must be the group's first child, because HudOpening parks it by that index.
void BuildButterflyGroup(SceneObject& group, UIManager& manager) {
    const Hud hud(&manager);
    // The butterfly station slides this sheet in like the other stations do theirs; the HUD's
    // butterfly button brings it up the same way wherever the character is.
    platform::Image& panel =
        Plate(group, "Panel", {0, kSheetAwayLocal}, {980, 860}, palette::kSheet, 56, true);
    SceneObject& p = panel.object();
    // The group also holds the button near the top, so the sheet hangs from the bottom itself.
    Pin(p, Edge::Bottom);
    p.AddComponent<ParkedSheet>();
    Label(p, "Title", "BUTTERFLIES", {0, 350}, {700, 90}, 64, palette::kInk);
    Label(p, "Subtitle", "Each one raises the bank's bonus", {0, 280}, {860, 60}, 38,
          {0.45f, 0.45f, 0.52f, 1});
    // Member pointers indexed by kind, in the order of kButterflies, so that the loop can fill the
    // manager's fields for the button and the multiplier badge of each row.
    platform::Ref<platform::Button> UIManager::*const buttons[] = {
        &UIManager::greenButterflyButton, &UIManager::goldButterflyButton, &UIManager::pinkButterflyButton};
    platform::Ref<SceneObject> UIManager::*const badges[] = {&UIManager::greenButterflyMultiplier,
                                                             &UIManager::goldButterflyMultiplier,
                                                             &UIManager::pinkButterflyMultiplier};
    for (int kind = 0; kind < 3; ++kind) {
        // Rows at 140, -50 and -240: 190 apart and 170 high, so 20 stays free between them.
        SceneObject& row =
            Spot(p, kButterflies[kind].name, {0, 140.0f - 190.0f * static_cast<float>(kind)}, {900, 170});
        manager.*buttons[kind] = &DiamondButton(row, {300, 0}, 260, kButterflies[kind].price, hud, kind);
        Butterfly(row, {-370, 0}, 150, kButterflies[kind].color);
        Label(row, "Name", kButterflies[kind].name, {-160, 30}, {260, 60}, 46, palette::kInk);
        SceneObject& badge = Spot(row, "Multiplier", {-160, -35}, {200, 60});
        platform::Image& pill = Plate(badge, "Pill", {0, 0}, {180, 56}, kButterflies[kind].color, 28);
        Label(pill.object(), "Text", "X  1.0", {0, 2}, {180, 56}, 36, palette::kInk);
        manager.*badges[kind] = badge;
    }
    platform::Button& close = CloseButton(p, "Close", {430, 370});
    const platform::Ref<platform::Transform> sheet(&p.transform());
    // Remembers whether the round button opened the sheet. It lives on the heap because both
    // listeners share it and outlast this function; each holds a reference to the same flag.
    auto fromButton = std::make_shared<bool>(false);
    OnClick(close, hud, [sheet, fromButton](UIManager& m) {
        // Slides the sheet back to canvas height -600, the same place where HudOpening parks it.
        // The constant is measured from the centre, hence the added kTop.
        if (sheet)
            platform::Tween::MoveY(*sheet, kSheetAwayLocal + kTop, 0.1f).SetEase(platform::Ease::Linear);
        // After a visit to the station the flag is false and the round button is left as it is.
        // After an opening by the button, the flag is cleared and the button made active again.
        if (*fromButton) {
            *fromButton = false;
            if (platform::SceneObject* button = m.butterflyButton.get()) button->SetActive(true);
        }
    });

    platform::Button& open =
        ButtonAt(group, "ButterflyButton", {440, 560}, {150, 150}, {0.98f, 0.55f, 0.75f, 1});
    Butterfly(open.object(), {0, 0}, 110, palette::kWhite);
    Pin(open.object(), Edge::Top);
    // Hidden until there is something to spend: HudOpening activates it if the saved diamond total
    // is above 0.
    open.object().SetActive(false);
    manager.butterflyButton = open.object();
    OnClick(open, hud, [sheet, fromButton](UIManager& m) {
        m.ButterflyPanelOpen(0);
        *fromButton = true;
        // Child 2 of the panel holder is the slide marker. Its position is read at the click, so
        // the sheet stops where the marker stands on the current screen; without a marker the
        // sheet does not move.
        platform::Transform* marker = m.inGameParent ? m.inGameParent->Find("#2") : nullptr;
        if (sheet && marker)
            platform::Tween::MoveY(*sheet, marker->position().y, 0.1f).SetEase(platform::Ease::Linear);
    });
}

} // namespace

// Creation order is a contract here. Code finds these groups by index: 0 upgrades, 1 workers, 2
// the slide marker, 6 the butterflies. A new group belongs at the end, or the paths in
// HudOpening::Start and in the butterfly button's listener must change with it. `stats` may be
// null and is used by the upgrade sheet alone.
void BuildPanels(SceneObject& inGameParent, UIManager& manager, PlayerStats* stats) {
    BuildUpgradeSheet(Band(inGameParent, "UpgradePanel", Edge::Bottom), manager, stats);
    BuildWorkerSheet(Band(inGameParent, "WorkerPanel", Edge::Bottom), manager);
    // An empty spot that marks the height of an open sheet. It is pinned to the bottom like the
    // upgrade and worker groups, so it keeps its distance from the lower edge on taller screens.
    Pin(Spot(inGameParent, "SlideMarker", {0, kSheetShownLocal}), Edge::Bottom);
    BuildPopUp(Group(inGameParent, "ButterflyPopUp"), manager);
    BuildMoneyBar(Band(inGameParent, "MoneyBar", Edge::Bottom), manager);
    BuildQuestGroup(Band(inGameParent, "QuestGroup", Edge::Top, false), manager);
    BuildButterflyGroup(Group(inGameParent, "Butterflies"), manager);
}

} // namespace hud
