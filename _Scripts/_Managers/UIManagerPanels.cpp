// UIManager: the upgrade, worker and butterfly panels — prices, levels, which buttons the
// wallet and the diamonds enable, the exit buttons, the butterfly panel and its pop-up.

#include "_Behavioral/CharacterController.h"
#include "_Behavioral/PlayerStats.h"
#include "_Behavioral/Upgrades/CharacterUpgrade.h"
#include "_Managers/UIManager.h"
#include "_Statics/UpgradeManager.h"
#include "platform/core/Format.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/store/Preferences.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Ease;
using platform::Preferences;
using platform::Tween;
using platform::Format::Fill;

namespace {

// Where a sheet goes when it is put away: below the bottom edge of the screen.
constexpr float kSheetAwayHeight = -600;
constexpr float kSheetAwayTime = 0.1f;

// Steps such as "#1" pick a child by index, so "#1/#1" is child 1 of child 1. A null start gives
// null, which lets one lookup feed the next without a check between them.
platform::Transform* At(platform::Transform* from, std::string_view path) {
    return from ? from->Find(path) : nullptr;
}

platform::Transform* At(const platform::Component* from, std::string_view path) {
    return from ? At(&from->transform(), path) : nullptr;
}

platform::Text* TextAt(platform::Transform* at) {
    return at ? at->object().GetComponent<platform::Text>() : nullptr;
}

// Prices are written in full digits, unlike the carried money and the earnings, which are
// shortened to thousands.
void WriteNumber(platform::Transform* at, int value) {
    if (platform::Text* text = TextAt(at)) text->SetText(std::to_string(value));
}

void Enable(const platform::Ref<platform::Button>& button, bool interactable) {
    if (platform::Button* b = button.get()) b->SetInteractable(interactable);
}

// The price text of an upgrade row sits in the row's info group: child 1/1 of the button's
// parent.
platform::Transform* RowPrice(const platform::Ref<platform::Button>& button) {
    platform::Button* b = button.get();
    return b ? At(b->transform().parent(), "#1/#1") : nullptr;
}

// The panel's butterfly button that the diamonds enable: child 0 of its parent (the button
// itself when it is that child).
platform::Button* PanelButterflyTarget(const platform::Ref<platform::Button>& button) {
    platform::Button* b = button.get();
    if (!b) return nullptr;
    platform::Transform* first = At(b->transform().parent(), "#0");
    platform::Button* target = first ? first->object().GetComponent<platform::Button>() : nullptr;
    // Falls back to the button itself when child 0 is absent or carries no Button, so the caller
    // gets null only for an empty reference.
    return target ? target : b;
}

} // namespace

// --- enabled states -------------------------------------------------------------------------

void UIManager::SetButtonsColorsByMoney() {
    const int money = UpgradeManager::GetTotalCoin();
    // A wallet equal to the price is enough: 300 covers a price of 300, 299 does not. A price that
    // was never stored reads as 0, so its button is enabled for an empty wallet too.
    const auto covers = [money](const char* key) { return money >= Preferences::GetInt(key, 0); };
    Enable(upgradeSawBladePowerButton, covers("SawBladePowerMoney"));
    Enable(upgradeCharacterSpeedButton, covers("CharacterSpeedMoney"));
    Enable(upgradeCarryingCapacityButton, covers("CarryingCapacityMoney"));
    Enable(johnButton, covers("JohnMoney"));
    Enable(saraButton, covers("SaraMoney"));
    Enable(adamButton, covers("AdamMoney"));
}

// Each kind has two buttons, one in the panel and one in the pop-up, and both follow the same
// price so they cannot disagree.
void UIManager::SetButtonColorsByDiamond() {
    const int diamonds = UpgradeManager::GetTotalDiamond();
    const struct {
        // The rows hold references to the members and not copies, so the table is good only within
        // this call.
        const Ref<platform::Button>& panel;
        const Ref<platform::Button>& popUp;
        int price;
    } kinds[] = {{greenButterflyButton, greenButterflyUI, UpgradeManager::GetGreenButterflyValue()},
                 {goldButterflyButton, goldButterflyUI, UpgradeManager::GetGoldButterflyValue()},
                 {pinkButterflyButton, pinkButterflyUI, UpgradeManager::GetPinkButterflyValue()}};
    for (const auto& kind : kinds) {
        const bool covered = diamonds >= kind.price;
        // The panel reference may point at a neighbour of the button to enable, hence the lookup.
        // The pop-up reference is used as it stands.
        if (platform::Button* target = PanelButterflyTarget(kind.panel)) target->SetInteractable(covered);
        Enable(kind.popUp, covered);
    }
}

// --- upgrades -------------------------------------------------------------------------------

// The three stats the HUD sells outright: buy, show the price the purchase left, redraw
// what the wallet now covers.
void UIManager::SellStat(bool (PlayerStats::*buy)(), int PlayerStats::*price,
                         const Ref<platform::Button>& button) {
    PlayerStats* stats = PlayerStats::instance.get();
    if (!stats) return;
    (stats->*buy)();
    // The price field is read through the member pointer after the buy has run; reading it earlier
    // would show the old price.
    WriteNumber(RowPrice(button), stats->*price);
    // All rows draw on one wallet, so the whole set is redrawn and not just the row sold. If a
    // purchase leaves 200, a row priced at 300 has to be disabled.
    SetButtonsColorsByMoney();
}

void UIManager::UpgradeCharacterSpeedUI() {
    // The three arguments must belong to the same stat. A mismatched price field would write one
    // stat's price into another's row.
    SellStat(&PlayerStats::BuyCharacterSpeed, &PlayerStats::characterSpeedCoinValue,
             upgradeCharacterSpeedButton);
}

// Size does not go through SellStat: its price sits in child 0 of the button itself and not in the
// row's info group, and the enabled states are left as they are.
void UIManager::UpgradeSawBladeSizeUI() {
    PlayerStats* stats = PlayerStats::instance.get();
    if (!stats) return;
    stats->UpgradeBladeSize();
    WriteNumber(At(upgradeSawBladeSizeButton.get(), "#0"), stats->sawBladeSizeCoinValue);
}

void UIManager::UpgradeSawBladePowerUI() {
    SellStat(&PlayerStats::BuyBladePower, &PlayerStats::sawBladePowerCoinValue, upgradeSawBladePowerButton);
}

void UIManager::UpgradeCarryingCapacityUI() {
    SellStat(&PlayerStats::BuyCarryingCapacity, &PlayerStats::carryingCapacityCoinValue,
             upgradeCarryingCapacityButton);
}

void UIManager::SpeedFillBarUI() {
    // The count is raised first and read back for the label, so a stored 2 shows LEVEL 3. The
    // increase is stored even when there is no label to write.
    UpgradeManager::IncreaseSpeedFillBar(1);
    if (platform::Text* label = upgradeSpeedFilledBar.get())
        label->SetText(Fill("LEVEL {0}", UpgradeManager::GetSpeedFillBar()));
}

void UIManager::SizeFillBarUI() {
    UpgradeManager::IncreaseSizeFillBar(1);
    if (platform::Text* label = upgradeSizeFilledBar.get())
        label->SetText(Fill("LEVEL {0}", UpgradeManager::GetSizeFillBar()));
}

void UIManager::PowerFillBarUI() {
    // Mow power starts its count at LEVEL 4 with the first upgrade, so a stored 1 jumps by 3.
    UpgradeManager::IncreasePowerFillBar(UpgradeManager::GetPowerFillBar() == 1 ? 3 : 1);
    // Reads the stored count after the step, so a 1 shows LEVEL 4 and the next upgrade shows LEVEL
    // 5.
    if (platform::Text* label = upgradePowerFilledBar.get())
        label->SetText(Fill("LEVEL {0}", UpgradeManager::GetPowerFillBar()));
}

// --- workers --------------------------------------------------------------------------------

void UIManager::SetWorkerButtonMoneys() {
    // Worker prices come from the stored values and not from PlayerStats, so they can be drawn
    // even when no PlayerStats exists.
    WriteNumber(At(johnButton.get(), "#0"), UpgradeManager::GetJohnMoney());
    WriteNumber(At(saraButton.get(), "#0"), UpgradeManager::GetSaraMoney());
    WriteNumber(At(adamButton.get(), "#0"), UpgradeManager::GetAdamMoney());
}

// The redraw runs even when there was nobody to hire through, since it depends only on stored
// values. The worker's level label is not touched here; ChangeWorkerStateOnUI writes it.
void UIManager::HireWorkerUI(int temp) {
    if (PlayerStats* stats = PlayerStats::instance.get()) stats->HireWorker(temp);
    SetButtonsColorsByMoney();
    SetWorkerButtonMoneys();
}

// Worker 0 is John, 1 is Sara, and any other number falls to Adam, without a range check. The
// button and the level are picked by the same test, so they must be changed together.
void UIManager::ChangeWorkerStateOnUI(int temp) {
    const Ref<platform::Button>& button = temp == 0 ? johnButton : temp == 1 ? saraButton : adamButton;
    const int level = temp == 0   ? UpgradeManager::GetJohnLevel()
                      : temp == 1 ? UpgradeManager::GetSaraLevel()
                                  : UpgradeManager::GetAdamLevel();
    if (platform::Text* text = TextAt(At(button.get(), "#2/#1"))) text->SetText(Fill("LEVEL {0}", level));
}

// --- exit buttons ---------------------------------------------------------------------------

void UIManager::SlideAway(platform::Transform* sheet) {
    if (sheet) Tween::MoveY(*sheet, kSheetAwayHeight, kSheetAwayTime).SetEase(Ease::Linear);
    // The station is told at once, while the sheet is still sliding, and also when no sheet was
    // found, so leaving does not depend on the panel layout.
    if (CharacterUpgrade* station = characterUpgrade.get()) station->ExitBehavior();
}

// The two sheets are the first child of child 0 and of child 1 under inGameParent. Reordering
// those children would make an exit button put away the wrong sheet.
void UIManager::ExitCharacterUpgradeButton() { SlideAway(At(inGameParent.get(), "#0/#0")); }

void UIManager::ExitWorkerUpgradeButton() { SlideAway(At(inGameParent.get(), "#1/#0")); }

// --- butterflies ----------------------------------------------------------------------------

void UIManager::GetButterFlies(float temp) {
    CharacterController* c = character.get();
    if (!c) return;
    // The butterfly comes from the zone the character holds at this moment; with no character or
    // no zone the call does nothing.
    if (CharacterUpgrade* zone = c->animalZone.get()) zone->InstantiateButterfly(temp);
}

// Kind 0 is green, 1 is gold and any other number is pink. Each branch makes the purchase and
// picks the two buttons and the price field that belong to it.
void UIManager::UpgradeButterflyUI(int kind) {
    PlayerStats* stats = PlayerStats::instance.get();
    if (!stats) return;
    const Ref<platform::Button>* panel = nullptr;
    const Ref<platform::Button>* popUp = nullptr;
    int price = 0;
    if (kind == 0) {
        stats->GetGreenButterfly();
        // The price is taken after the purchase call above, so the labels show what that call left
        // in the field. The other two branches keep the same order.
        panel = &greenButterflyButton, popUp = &greenButterflyUI, price = stats->greenButterflyDiamond;
    } else if (kind == 1) {
        stats->GetGoldButterfly();
        panel = &goldButterflyButton, popUp = &goldButterflyUI, price = stats->goldButterflyDiamond;
    } else {
        stats->GetPinkButterfly();
        panel = &pinkButterflyButton, popUp = &pinkButterflyUI, price = stats->pinkButterflyDiamond;
    }
    // The price is shown in two places, and both must be written or the panel and the pop-up would
    // quote different prices. In each it is child 1 of the button.
    WriteNumber(At(panel->get(), "#1"), price);
    WriteNumber(At(popUp->get(), "#1"), price);
}

void UIManager::UpgradeGreenButterFlyUI() { UpgradeButterflyUI(0); }
void UIManager::UpgradeGoldButterFlyUI() { UpgradeButterflyUI(1); }
void UIManager::UpgradePinkButterFlyUI() { UpgradeButterflyUI(2); }

void UIManager::SetButterFlyMultipliers(int tmp) {
    const PlayerStats* stats = PlayerStats::instance.get();
    // Numbers outside 0 to 2 are refused here, whereas UpgradeButterflyUI treats them as pink.
    if (!stats || tmp < 0 || tmp > 2) return;
    const Ref<Object>& badge = tmp == 0   ? greenButterflyMultiplier
                               : tmp == 1 ? goldButterflyMultiplier
                                          : pinkButterflyMultiplier;
    const float multiplier = tmp == 0   ? stats->greenDollarMultiplier
                             : tmp == 1 ? stats->goldMultiplier
                                        : stats->gemMultiplier;
    platform::Text* text = TextAt(At(badge.get() ? &badge->transform() : nullptr, "#0/#0"));
    if (!text) return;
    // The field holds the bonus above 1, so 0.5 is shown as 1.5. Zero has a fixed text, which
    // keeps its decimal whatever way Fill writes a whole number.
    text->SetText(multiplier == 0 ? std::string("X  1.0") : Fill("X  {0}", multiplier + 1.0f));
}

void UIManager::EnableButterflyButton() {
    platform::SceneObject* button = butterflyButton.get();
    if (!button) return;
    if (!button->activeInHierarchy()) button->SetActive(true);
    // Exactly 10 diamonds still gives the smaller jump; the larger one starts at 11.
    const float jump = UpgradeManager::GetTotalDiamond() > 10 ? 1.5f : 1.3f;
    // A bounce still running is ended first, so that two scale tweens do not work on the button at
    // once.
    Tween::Kill(*button);
    Tween::Scale(*button, jump, 0.5f).SetEase(Ease::OutBounce).OnComplete([target = butterflyButton] {
        if (target) Tween::Scale(*target, 1.0f, 0.5f);
    });
}

// Mode 0 shows the pop-up, mode 1 swaps its first face for the second, and any other number closes
// it. ButterflyPanelOpen relies on that last case when it passes 2.
void UIManager::ButterflyPopUpOpen(int temp) {
    platform::SceneObject* popUp = butterflyPopUp.get();
    if (!popUp) return;
    platform::Transform* companion = At(popUp->transform().parent(), "#1");
    if (temp == 1) {
        platform::Transform* first = At(&popUp->transform(), "#0");
        if (!first) return;
        // The first face shrinks to nothing before the swap, and the swap waits in the callback,
        // so the two faces are not exchanged while the first is still in view.
        Tween::Scale(*first, 0.0f, 0.2f).SetOwner(*this).OnComplete([this] {
            EnableButterflyButton();
            // Looked up again because the pop-up may be gone once the shrinking ends.
            platform::SceneObject* shown = butterflyPopUp.get();
            if (!shown) return;
            shown->SetActive(true);
            // Mode 0 reaches full size through a tween, while here the scale is set outright, so
            // the second face is shown at full size even if that tween never ran.
            shown->transform().SetLocalScale(platform::Math::One);
            if (platform::Transform* face = At(&shown->transform(), "#0")) face->object().SetActive(false);
            if (platform::Transform* face = At(&shown->transform(), "#1")) face->object().SetActive(true);
            if (platform::Transform* with = At(shown->transform().parent(), "#1"))
                with->object().SetActive(true);
        });
    } else if (temp == 0) {
        popUp->SetActive(true);
        // Grows from whatever scale the pop-up has now, so one already at 1 simply appears.
        Tween::Scale(*popUp, 1.0f, 0.7f).SetEase(Ease::OutBounce);
    } else {
        // The first gem stops the character while the pop-up shows; closing it is the player's
        // way back to walking, so a pop-up that was up gives the input back.
        const bool wasShown = popUp->activeSelf();
        // Must stay below the activeSelf read: after this line the pop-up would count as hidden
        // and the input would not be given back.
        popUp->SetActive(false);
        if (companion) companion->object().SetActive(false);
        if (CharacterController* c = character.get(); c && wasShown) c->inputOpen = true;
    }
}

// Zero opens the panel and any other number closes it. The panel is found as child 0 of the
// button's parent, so without the button there is no panel to switch either.
void UIManager::ButterflyPanelOpen(int temp) {
    platform::SceneObject* button = butterflyButton.get();
    platform::Transform* panel = button ? At(button->transform().parent(), "#0") : nullptr;
    if (temp != 0) {
        if (button) button->SetActive(true);
        if (panel) panel->object().SetActive(false);
        return;
    }
    if (panel) panel->object().SetActive(true);
    if (button) button->SetActive(false);
    ButterflyPopUpOpen(2);
    // The diamonds may have changed while the panel was hidden, so its buttons are brought up to
    // date on opening.
    SetButtonColorsByDiamond();
    // Closing the pop-up frees the input only if it was showing; opening the panel frees it in
    // either case.
    if (CharacterController* c = character.get()) c->inputOpen = true;
}
