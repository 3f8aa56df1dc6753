#pragma once
// FloorQuest: lay the house's floor. It opens the crate of floor pieces (the crate grows, then
// its lid opens and the pieces rise into view), shows where the pieces go, and counts every
// piece laid toward the level bar until `floorNumber` are down.

#include <vector>

#include "QuestManager.h"
#include "platform/core/Ref.h"

namespace platform {
class Animator;
class SceneObject;
} // namespace platform

class FloorQuest : public QuestManager {
public:
    /// Pieces to lay: the level bar fills when they are down.
    float floorNumber = 0;
    /// The crate; it grows from nothing when the quest starts and hides when it ends.
    platform::Ref<platform::SceneObject> floorLoader;
    /// The stack of pieces in the crate (the FloorLoader); its children are the pieces.
    platform::Ref<platform::SceneObject> floorParent;
    /// Shown when the quest starts: where the floor work begins (the slots, or the pads that
    /// bring them).
    std::vector<platform::Ref<platform::SceneObject>> floorPositionPoints;
    /// Where the first-time arrow points.
    platform::Ref<platform::SceneObject> onboardingPoint;
    /// The crate's animation controller, with the trigger "BoxOpen".
    platform::Ref<platform::Animator> _anim;
    /// The themed level: copied to the character, whose laid pieces then scale for it.
    bool isTarrowLevel = false;

    /// Sets the goal, opens the crate and stacks its pieces, shows the slots and the caption.
    void StartQuest() override;
    /// Empties the level counter and puts the crate away.
    void EndQuest() override;
};
