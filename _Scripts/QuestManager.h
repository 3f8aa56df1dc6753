#pragma once
// QuestManager: the base of every quest kind of a house level. The quests never call the
// sequencer themselves: their work fills the HUD's level progress bar, and a full bar asks
// LevelManager to end the running quest and start the next.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
}
class CharacterController;

class QuestManager : public platform::Component {
public:
    /// The caption the HUD shows while the quest runs.
    std::string questText;
    /// The character, found when the quest starts (`FindCharacter`).
    platform::Ref<CharacterController> characterController;

    /// Shows the caption in the HUD's quest banner (when a HUD exists). Quest kinds set
    /// themselves up first, then call this.
    virtual void StartQuest();
    /// Nothing in the base; quest kinds tidy up here.
    virtual void EndQuest();

    /// How quest kinds lay out the materials in their loaders: shows every child of `parent`
    /// and lines them up along its up axis, `spacing` apart: child i of n at (n − i) × spacing,
    /// so the first child is on top and the last one `spacing` above the parent.
    static void StackChildren(platform::SceneObject& parent, float spacing);

protected:
    /// Finds the scene's character for `characterController`; quest kinds call it first as
    /// they start.
    CharacterController* FindCharacter();
};
