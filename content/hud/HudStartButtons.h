#pragma once
// HudStartButtons: the start buttons of the pre-game group. A tap opens the renovation cover,
// which starts the level; once the game has started (by a tap, or on the first level by the
// character) the buttons go away for the rest of the scene, so a later showing of the group
// shows only its hint and the level cannot be started twice.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Button;
class SceneObject;
} // namespace platform

class HudStartButtons : public platform::Component {
public:
    /// The pre-game group the buttons are in.
    platform::Ref<platform::SceneObject> group;
    /// The buttons that start the level.
    std::vector<platform::Ref<platform::Button>> buttons;

    void Awake() override;
    void OnDestroy() override;

    /// Hides the group and opens the renovation cover (a start button's tap).
    void StartLevel();
    /// Takes the start buttons away (the game-start event).
    void HideButtons();

private:
    bool started_ = false;
};
