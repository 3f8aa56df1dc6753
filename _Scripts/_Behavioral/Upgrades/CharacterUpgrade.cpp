/*
 * Drives the upgrade, worker, butterfly and bank stations, told apart by isWorker, isAnimal and
 * isBank. Enabling finds the shared objects, and a routine then picks the station's HUD panel at
 * the end of the frame. EnterBehavior slides that panel's sheet up to a marker and ExitBehavior
 * slides it back below the canvas, while a bank sends the character's money and has no sheet.
 * InstantiateWorker and InstantiateButterfly carry out a purchase, placing a figure the first time
 * and refreshing the HUD.
 */
#include "_Behavioral/Upgrades/CharacterUpgrade.h"

#include "_Behavioral/AIWorkerBehavior.h"
#include "_Behavioral/CharacterController.h"
#include "_Behavioral/PlayerStats.h"
#include "_Managers/UIManager.h"
#include "_Statics/UpgradeManager.h"
#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/store/Preferences.h"
#include "platform/tween/Tween.h"

namespace {

// Child positions under the HUD's inGameParent, so reordering those children in the scene means
// changing these numbers too.
constexpr int kUpgradePanel = 0, kWorkerPanel = 1, kSlideMarker = 2, kButterflyPanel = 6;
constexpr float kSlideTime = 0.1f;
// A panel put away sits below the bottom edge of the canvas.
constexpr float kHiddenHeight = -600;

// Returns null for a missing parent or an index out of range: with 3 children, 2 is the last valid
// index and 3 gives null.
platform::SceneObject* Child(const platform::Transform* parent, int index) {
    if (!parent || index < 0 || index >= parent->childCount()) return nullptr;
    return &parent->GetChild(index).object();
}

} // namespace

void CharacterUpgrade::OnEnable() {
    // The base call must come first, since the routine reads the UI reference it fills.
    BehaviorClass::OnEnable();
    StartRoutine(SetMainParent());
}

platform::Routine CharacterUpgrade::SetMainParent() {
    // The HUD binds its tree before its first frame; by the end of this one it is there.
    co_await platform::EndOfFrame();
    const UIManager* hud = UI.get();
    if (!hud) co_return;
    // isWorker wins if both flags are set; with neither, the station uses the general upgrade
    // panel.
    const int panel = isWorker ? kWorkerPanel : isAnimal ? kButterflyPanel : kUpgradePanel;
    mainParent = Child(hud->inGameParent.get(), panel);
}

// The sheet is the panel's first child. It is null until SetMainParent has finished, so entering
// or leaving before then moves nothing.
platform::SceneObject* CharacterUpgrade::Sheet() const {
    const platform::SceneObject* panel = mainParent.get();
    return panel ? Child(&panel->transform(), 0) : nullptr;
}

void CharacterUpgrade::EnterBehavior() {
    UIManager* hud = UI.get();
    if (hud) {
        hud->SetButtonsColorsByMoney();
        hud->SetButtonColorsByDiamond();
        if (isWorker) hud->SetWorkerButtonMoneys();
    }
    if (isBank) {
        // The bank branch returns before any panel work, and ExitBehavior mirrors it.
        if (CharacterController* c = characterController.get()) c->SendMoneysToTheMarket(object());
        return;
    }
    // The game start hides the upgrade panel with the rest of the play HUD; without showing
    // it again here no upgrade station would ever show anything.
    if (!isWorker && !isAnimal) {
        if (platform::SceneObject* panel = mainParent.get()) panel->SetActive(true);
    }
    platform::SceneObject* sheet = Sheet();
    const platform::SceneObject* marker = hud ? Child(hud->inGameParent.get(), kSlideMarker) : nullptr;
    if (!sheet || !marker) return;
    // A touch on the joystick puts the butterfly sheet away (hidden, not slid out) once a
    // butterfly is owned, so a sheet slid in hidden would show nothing.
    sheet->SetActive(true);
    // The marker's height is read on each entry, so the sheet follows the canvas layout of that
    // moment.
    platform::Tween::MoveY(*sheet, marker->transform().position().y, kSlideTime)
        .SetEase(platform::Ease::Linear);
}

void CharacterUpgrade::ExitBehavior() {
    // Comes before the bank check, so leaving any kind of station turns the character's input back
    // on, even if entry never happened.
    if (CharacterController* c = characterController.get()) c->inputOpen = true;
    if (isBank) return;
    if (platform::SceneObject* sheet = Sheet())
        platform::Tween::MoveY(*sheet, kHiddenHeight, kSlideTime).SetEase(platform::Ease::Linear);
}

void CharacterUpgrade::InstantiateWorker(int temp) {
    // Rejects a bad index before any stored count changes; 0, 1 and 2 select john, sara and adam.
    if (temp < 0 || temp > 2) return;
    int level = 0;
    if (temp == 0) {
        UpgradeManager::UpdateJohnWorkerCount();
        level = UpgradeManager::GetJohnLevel();
    } else if (temp == 1) {
        UpgradeManager::UpdateSaraWorkerCount();
        level = UpgradeManager::GetSaraLevel();
    } else {
        UpgradeManager::UpdateAdamWorkerCount();
        level = UpgradeManager::GetAdamLevel();
    }

    CharacterController* c = characterController.get();
    // The level was read after the count update, so it includes this purchase: level 1 places the
    // figure, and any other level upgrades through the stats.
    if (level == 1) {
        const platform::Template& figure = temp == 0 ? john : temp == 1 ? sara : adam;
        if (figure.build) {
            // The figure appears at the station the character refers to, if there is one, and
            // otherwise at this one.
            const CharacterUpgrade* station = c && c->characterUpgrade ? c->characterUpgrade.get() : this;
            platform::SceneObject& placed =
                platform::Instantiate(figure, station->transform().position(), platform::Math::Identity());
            // The character keeps the new worker's behavior in the slot matching temp.
            if (c) {
                (temp == 0   ? c->johnWorker
                 : temp == 1 ? c->saraWorker
                             : c->adamWorker) = placed.GetComponent<AIWorkerBehavior>();
            }
        }
    } else if (PlayerStats* stats = playerStats.get()) {
        stats->UpgradeWorker(temp);
    }
    if (UIManager* hud = UI.get()) hud->ChangeWorkerStateOnUI(temp);
}

// temp must equal 0, 1 or 2 exactly; 1.5, a missing PlayerStats or too few diamonds leaves kind at
// -1 and nothing is bought.
void CharacterUpgrade::InstantiateButterfly(float temp) {
    PlayerStats* stats = playerStats.get();
    UIManager* hud = UI.get();
    const int diamonds = UpgradeManager::GetTotalDiamond();
    int kind = -1;
    if (stats) {
        // A price equal to the total is enough: with 10 diamonds a price of 10 passes and 11 does
        // not.
        if (temp == 0 && stats->greenButterflyDiamond <= diamonds)
            kind = 0;
        else if (temp == 1 && stats->goldButterflyDiamond <= diamonds)
            kind = 1;
        else if (temp == 2 && stats->pinkButterflyDiamond <= diamonds)
            kind = 2;
    }

    if (kind >= 0) {
        static constexpr const char* kAmounts[] = {"GreenButterflyAmount", "GoldButterflyAmount",
                                                   "PinkButterflyAmount"};
        const platform::Template& figure = kind == 0   ? greenButterfly
                                           : kind == 1 ? goldButterfly
                                                       : pinkButterfly;
        // The stored amount is checked before the HUD upgrade call below, so it is the amount from
        // before this purchase; a later purchase of the same kind adds no second figure.
        if (platform::Preferences::GetInt(kAmounts[kind], 0) == 0 && figure.build)
            platform::Instantiate(figure, transform().position(), platform::Math::Identity());
        if (hud) {
            if (kind == 0)
                hud->UpgradeGreenButterFlyUI();
            else if (kind == 1)
                hud->UpgradeGoldButterFlyUI();
            else
                hud->UpgradePinkButterFlyUI();
        }
        // stats needs no check here, because kind is 0 or more only when stats was found.
        if (kind == 0)
            stats->greenDollarMultiplier = UpgradeManager::GetGreenDollarMultiplier();
        else if (kind == 1)
            stats->goldMultiplier = UpgradeManager::GetGoldMultiplier();
        else
            stats->gemMultiplier = UpgradeManager::GetGemMultiplier();
        if (hud) hud->SetButterFlyMultipliers(kind);
    }
    // Runs after a refused purchase too, so the button colors match the current diamonds either
    // way.
    if (hud) hud->SetButtonColorsByDiamond();
}
