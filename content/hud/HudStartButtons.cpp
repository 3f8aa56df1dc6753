/*
 * Ties the start buttons to the level's start: Awake hooks up the taps and the game-start event,
 * and both paths set the same started_ flag, so whichever comes first makes later taps do nothing.
 */
#include "content/hud/HudStartButtons.h"

#include "_Managers/UIManager.h"
#include "_Statics/EventManager.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"

void HudStartButtons::Awake() {
    // Subscribed while the group is hidden too: the game may start before it ever shows.
    EventManager::OnGameStart.Add(this, &HudStartButtons::HideButtons);
    for (const auto& button : buttons) {
        if (platform::Button* b = button.get()) b->onClick.AddListener(*this, &HudStartButtons::StartLevel);
    }
}

// The event is static and outlives this component, so a subscription left behind would call into a
// destroyed object.
void HudStartButtons::OnDestroy() { EventManager::OnGameStart.Remove(this, &HudStartButtons::HideButtons); }

void HudStartButtons::StartLevel() {
    if (started_) return;
    started_ = true;
    if (platform::SceneObject* shown = group.get()) shown->SetActive(false);
    if (UIManager* hud = UIManager::instance.get()) hud->OpenRenovationBackGround();
}

void HudStartButtons::HideButtons() {
    started_ = true;
    for (const auto& button : buttons) {
        if (platform::Button* b = button.get()) b->object().SetActive(false);
    }
}
