// The level-end group of the HUD: the win panel that reveals the sale, the lose panel, and
// the holder of an unlocked item.

#include "_Behavioral/ChooseSpectations.h"
#include "_Managers/UIManager.h"
#include "content/hud/HudArt.h"
#include "content/hud/HudParts.h"
#include "content/hud/HudWidgets.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

using platform::SceneObject;

namespace hud {
namespace {

// The next house's choice card on the earnings plate: its name, what it asks for, and its
// price on a chip that turns green when the wallet covers it (the card charges it as it shows).
void BuildChoiceCard(SceneObject& plate) {
    platform::Image& card = Plate(plate, "ChoiceCard", {0, -190}, {1300, 600}, {0.93f, 0.90f, 0.83f, 1}, 70);
    auto& choice = card.object().AddComponent<ChooseSpectations>();
    Label(card.object(), "Heading", "NEXT HOUSE", {-330, 220}, {600, 100}, 64, {0.45f, 0.45f, 0.52f, 1});
    choice.houseNameText = &Label(card.object(), "Name", "", {290, 220}, {680, 110}, 84, palette::kInk);
    struct Figure {
        const char* caption;
        platform::Ref<platform::Text> ChooseSpectations::*field;
    };
    constexpr Figure kFigures[] = {{"TRASH", &ChooseSpectations::trashText},
                                   {"FLOOR", &ChooseSpectations::floorText},
                                   {"WALL", &ChooseSpectations::wallText},
                                   {"FURNITURE", &ChooseSpectations::furnitureText}};
    float x = -480;
    for (const Figure& figure : kFigures) {
        SceneObject& cell = Spot(card.object(), figure.caption, {x, 30}, {300, 220});
        choice.*figure.field = &Label(cell, "Value", "0", {0, 30}, {300, 130}, 120, palette::kInk);
        Label(cell, "Caption", figure.caption, {0, -70}, {300, 70}, 46, {0.45f, 0.45f, 0.52f, 1});
        x += 320;
    }
    platform::Image& chip = Plate(card.object(), "Price", {120, -200}, {560, 140}, {0.5f, 0.5f, 0.5f, 1}, 70);
    Label(card.object(), "PriceCaption", "PRICE", {-330, -200}, {300, 100}, 60, {0.45f, 0.45f, 0.52f, 1});
    choice.levelMoneyText = &Label(chip.object(), "Value", "0K", {0, 0}, {520, 130}, 96, palette::kWhite);
}

// The win panel's children by the order the reveal drives them: 0 the dim that fades in,
// 1 the next-level button, 2 the title, 3 the stars, 4 the earnings plate with the next
// house's choice card. The stars, the plate and the button start at scale 0 and grow in; the
// plate is drawn at twice the size it ends at, so its text stays sharp.
void BuildWin(SceneObject& win, UIManager& manager) {
    auto& dim = platform::UIRect::CreateChild(win, "Dim", {.fillParent = true});
    dim.object().AddComponent<platform::Image>({.color = {0.05f, 0.07f, 0.12f, 0}, .raycastTarget = true});
    platform::Button& next = ButtonAt(win, "NextLevel", {0, -600}, {600, 160}, palette::kBuy);
    Label(next.object(), "Caption", "NEXT HOUSE", {0, 6}, {600, 160}, 66);
    next.transform().SetLocalScale(platform::Math::Zero);
    Label(win, "Title", "SOLD!", {0, 600}, {900, 200}, 170, palette::kCoin);
    SceneObject& stars = Spot(win, "Stars", {0, 390}, {700, 240});
    for (float x : {-230.0f, 0.0f, 230.0f}) {
        auto& star =
            platform::UIRect::CreateChild(stars, "Star", {.size = {210, 210}}, {x, x == 0 ? 30.0f : 0.0f});
        star.object().AddComponent<platform::Image>(
            {.color = palette::kCoin, .sprite = Star(), .raycastTarget = false});
    }
    stars.transform().SetLocalScale(platform::Math::Zero);
    platform::Image& plate = Plate(win, "Earnings", {0, -120}, {1400, 1080}, palette::kSheet, 120);
    Label(plate.object(), "Caption", "YOU EARNED", {0, 420}, {1300, 120}, 100, {0.45f, 0.45f, 0.52f, 1});
    manager.levelEarningMoney =
        &Label(plate.object(), "Value", "$0K", {0, 250}, {1300, 220}, 200, palette::kInk);
    BuildChoiceCard(plate.object());
    plate.transform().SetLocalScale(platform::Math::Zero);
}

void BuildLose(SceneObject& lose) {
    lose.AddComponent<platform::Image>({.color = {0.05f, 0.07f, 0.12f, 0.7f}, .raycastTarget = true});
    platform::Button& retry = ButtonAt(lose, "TryAgain", {0, -400}, {600, 160}, palette::kAlert);
    Label(retry.object(), "Caption", "TRY AGAIN", {0, 6}, {600, 160}, 66);
    Label(lose, "Title", "OH NO!", {0, 300}, {900, 200}, 150);
}

} // namespace

void BuildEndScreens(SceneObject& endGameParent, UIManager& manager) {
    BuildWin(Group(endGameParent, "Win", false), manager);
    BuildLose(Group(endGameParent, "Lose", false));
    SceneObject& unlocked = Group(endGameParent, "Unlocked");
    Group(unlocked, "Item", false);
}

} // namespace hud
