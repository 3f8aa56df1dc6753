#pragma once
// UIManager: the HUD. For now it keeps what the game flow asks of it (the quest caption, the
// level progress, whether the first level was opened) without drawing anything.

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

    void Awake() override;

    /// Shows `quest` in the quest banner.
    void OpenQuestUI(std::string quest);
    /// Switches to play on the very first level.
    void OpenFirstLevel();
    /// Reports `temp`, the fraction of the level's work done (0 to 1), to the progress bar.
    void RefleshProgressBar(float temp);
};
