#pragma once
// UIManager: the HUD. For now it keeps what the game asks of it (the quest caption, the level
// progress, whether the first level was opened, which counters were to be redrawn) without
// drawing anything, so gameplay can call it as it will call the real one.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Transform;
}

class UIManager : public platform::Component {
public:
    /// The registered HUD; a second one destroys its own object while this one lives.
    static inline platform::Ref<UIManager> instance;

    /// Holder of the in-game panels; child 5 is the quest group.
    platform::Ref<platform::Transform> inGameParent;

    /// The caption last shown in the quest banner.
    std::string questText;
    /// How many times the quest banner was opened.
    int questUIOpenCount = 0;
    /// The last fraction reported to the level progress bar (0..1).
    float levelProgress = 0;
    /// The very first level was switched to play.
    bool firstLevelOpened = false;
    /// How many times each counter or label was asked to redraw (the HUD draws them later).
    int moneyRefreshes = 0, diamondRefreshes = 0, sizeLabelRefreshes = 0;
    /// The argument of the last ButterflyPanelOpen, -1 before any.
    int butterflyPanelState = -1;
    /// The worker kind of the last ChangeWorkerStateOnUI, -1 before any.
    int lastWorkerStateShown = -1;

    void Awake() override;

    /// Shows `quest` in the quest banner.
    void OpenQuestUI(std::string quest);
    /// Switches to play on the very first level.
    void OpenFirstLevel();
    /// Reports `temp`, the fraction of the level's work done (0 to 1), to the progress bar.
    void RefleshProgressBar(float temp);
    /// Redraws the money counter, counting from PlayerStats.oldMoney to the wallet.
    void RefleshMoney();
    /// Redraws the diamond counter.
    void RefleshDiamond();
    /// Redraws the blade-size level label ("SizeFillBar").
    void SizeFillBarUI();
    /// Redraws the level label of worker `temp` (0 John, 1 Sara, other Adam).
    void ChangeWorkerStateOnUI(int temp);
    /// 0 opens the butterfly panel; any other value closes it and shows its button.
    void ButterflyPanelOpen(int temp);
};
