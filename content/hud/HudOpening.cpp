/*
 * Brings the freshly built HUD in line with the saved game in two steps. Start runs first: it
 * parks the three sheets and registers the upgrade bars for saving. The routine it launches waits
 * a frame, then copies prices, levels and worker states from UpgradeManager into the texts and
 * refreshes the button colours and counters. Texts are reached by child index, so this code
 * depends on the order in which the panels create their children.
 */
#include "content/hud/HudOpening.h"

#include <string>

#include "_Behavioral/PlayerStats.h"
#include "_Managers/UIManager.h"
#include "_Statics/UpgradeManager.h"
#include "platform/core/Format.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/store/AutoSave.h"
#include "platform/store/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

// Does nothing if the start, the path or the text component is missing, so a changed child order
// shows up as a stale text and not as a crash.
void WriteAt(const platform::Transform* from, const char* path, const std::string& text) {
    if (!from) return;
    platform::Transform* at = from->Find(path);
    if (platform::Text* t = at ? at->object().GetComponent<platform::Text>() : nullptr) t->SetText(text);
}

const platform::Transform* Of(const platform::Ref<platform::Button>& button) {
    return button ? &button->transform() : nullptr;
}

// Starts from the row, the button's parent: child 1 is the info group, and child 1 of that is the
// price.
void WriteRowPrice(const platform::Ref<platform::Button>& button, int price) {
    platform::Button* b = button.get();
    if (b) WriteAt(b->transform().parent(), "#1/#1", std::to_string(price));
}

void WriteLevel(const platform::Ref<platform::Text>& label, int level) {
    if (platform::Text* t = label.get()) t->SetText(platform::Format::Fill("LEVEL {0}", level));
}

} // namespace

void HudOpening::Start() {
    // The sheets wait at canvas height −600 however tall the screen, so the stations and the
    // exit buttons, which move them by that height, find them where they left them.
    if (UIManager* hud = UIManager::instance.get(); hud && hud->inGameParent) {
        // The sheets of the upgrade, worker and butterfly groups, which BuildPanels creates as
        // children 0, 1 and 6, each with its sheet as first child. The height is set through the
        // position and not as an offset from the parent.
        for (const char* path : {"#0/#0", "#1/#0", "#6/#0"}) {
            if (platform::Transform* sheet = hud->inGameParent->Find(path)) {
                platform::Vector3 at = sheet->position();
                at.y = -600;
                sheet->SetPosition(at);
            }
        }
    }
    // The upgrade bars come back as they were saved, before anything draws them.
    if (PlayerStats* stats = PlayerStats::instance.get()) {
        for (const auto* bar : {&stats->speedFillImage, &stats->capacityFillImage, &stats->mowFillImage}) {
            if (platform::Image* image = bar->get()) platform::AutoSave::Register(*image);
        }
    }
    StartRoutine(Open());
}

platform::Routine HudOpening::Open() {
    // One frame on, the stats have written their first-run values and loaded the store.
    co_await platform::NextFrame();
    // Looked up again after the wait, since the manager found in Start may be gone by now.
    UIManager* hud = UIManager::instance.get();
    if (!hud) co_return;
    WriteRowPrice(hud->upgradeCharacterSpeedButton, UpgradeManager::GetCharacterSpeedMoney());
    WriteRowPrice(hud->upgradeCarryingCapacityButton, UpgradeManager::GetCarryingCapacityMoney());
    WriteRowPrice(hud->upgradeSawBladePowerButton, UpgradeManager::GetSawBladePowerMoney());
    WriteAt(Of(hud->upgradeSawBladeSizeButton), "#0", std::to_string(UpgradeManager::GetSawBladeSizeMoney()));
    WriteLevel(hud->upgradeSpeedFilledBar, UpgradeManager::GetSpeedFillBar());
    WriteLevel(hud->upgradePowerFilledBar, UpgradeManager::GetPowerFillBar());
    WriteLevel(hud->upgradeSizeFilledBar, UpgradeManager::GetSizeFillBar());
    hud->SetWorkerButtonMoneys();
    const int levels[] = {UpgradeManager::GetJohnLevel(), UpgradeManager::GetSaraLevel(),
                          UpgradeManager::GetAdamLevel()};
    // Kinds are 0 John, 1 Sara and 2 Adam, the order of the worker cards. A level of 0 leaves the
    // card at its HIRE text.
    for (int kind = 0; kind < 3; ++kind) {
        if (levels[kind] > 0) hud->ChangeWorkerStateOnUI(kind);
    }
    const int prices[] = {UpgradeManager::GetGreenButterflyValue(), UpgradeManager::GetGoldButterflyValue(),
                          UpgradeManager::GetPinkButterflyValue()};
    const platform::Ref<platform::Button>* panel[] = {&hud->greenButterflyButton, &hud->goldButterflyButton,
                                                      &hud->pinkButterflyButton};
    const platform::Ref<platform::Button>* popUp[] = {&hud->greenButterflyUI, &hud->goldButterflyUI,
                                                      &hud->pinkButterflyUI};
    // Each butterfly is sold in two places, the panel and the pop-up. Both buttons carry the price
    // as child 1, after the caption, so one path serves both.
    for (int kind = 0; kind < 3; ++kind) {
        WriteAt(Of(*panel[kind]), "#1", std::to_string(prices[kind]));
        WriteAt(Of(*popUp[kind]), "#1", std::to_string(prices[kind]));
        hud->SetButterFlyMultipliers(kind);
    }
    hud->SetButtonsColorsByMoney();
    hud->SetButtonColorsByDiamond();
    hud->RefleshProgressBarLevel();
    hud->RefleshDiamond();
    if (UpgradeManager::GetTotalDiamond() > 0) {
        if (platform::SceneObject* button = hud->butterflyButton.get()) button->SetActive(true);
    }
    if (platform::Preferences::GetInt("FirstLevel", 0) == 1) hud->OpenStartButton();
}
