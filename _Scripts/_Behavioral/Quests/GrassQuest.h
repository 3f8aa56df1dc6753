#pragma once
// GrassQuest: the first quest of every house level, mowing the garden. Its work is counted by
// the grass turners the mower clears; the bar fills when `grassNumber` of them are gone.

#include "QuestManager.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
}
class CharacterController;

class GrassQuest : public QuestManager {
public:
    /// Units of cut grass that fill the level progress bar.
    float grassNumber = 0;
    /// Shown for a moment at the end to clear what grass is left; may be unset.
    platform::Ref<platform::SceneObject> grassRemover;
    /// The level's grass, hidden when the quest ends; may be unset.
    platform::Ref<platform::SceneObject> grassObjects;
    /// The character, found when the quest starts.
    platform::Ref<CharacterController> characterController;

    /// Sets the character's progress goal to `grassNumber` and shows the caption.
    void StartQuest() override;
    /// Clears the garden, empties the bar and puts the mower away for good.
    void EndQuest() override;
    /// Hides the remover again (0.3 s after the end).
    void CloseRemover();
};
