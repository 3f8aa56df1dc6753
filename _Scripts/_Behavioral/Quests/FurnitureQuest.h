#pragma once
// FurnitureQuest: furnishing the house. The pallet of boxes and the furniture slots show up;
// the character carries boxes from the pallet to the slots, and each box brought unfolds its
// piece of furniture and is one unit of the level's work.

#include "QuestManager.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
}

class FurnitureQuest : public QuestManager {
public:
    /// Boxes are stacked this far apart on the pallet, world units.
    static constexpr float kStackSpacing = 0.7f;
    /// The character may carry this many boxes at once while the quest runs.
    static constexpr float kCarryingCapacity = 10;

    /// Units of work that fill the level progress bar: the boxes to bring.
    float furniturenumber = 0;
    /// The boxes, its children, stacked on the pallet when the quest starts.
    platform::Ref<platform::SceneObject> furnitureParent;
    /// The pallet the boxes come from; shown at start.
    platform::Ref<platform::SceneObject> furnitureLoader;
    /// The furniture slots of the house; shown at start.
    platform::Ref<platform::SceneObject> furnitures;
    /// Where the first-time arrow points.
    platform::Ref<platform::SceneObject> onboardingPoint;

    /// Sets the goal, lets the character carry ten boxes, shows the pallet and the slots,
    /// stacks the boxes, marks the first furniture quest ever ("Furniture") and shows the
    /// caption.
    void StartQuest() override;
};
