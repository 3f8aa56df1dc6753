#pragma once
// WallQuest: the quest of mixing the wall paint and building the walls. It brings out the paint
// table and the wall slots; the wall loader with its pieces comes out only once a colour has
// been accepted at the table (OpenWallLoader), so no wall grows unpainted. Each piece brought
// to a slot is one unit of the goal.

#include <vector>

#include "QuestManager.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
}

class WallQuest : public QuestManager {
public:
    /// Wall pieces to build: the level progress goal.
    int wallNumber = 0;
    /// Parent of the wall pieces stacked in the loader.
    platform::Ref<platform::SceneObject> wallParent;
    /// The wall-piece loader, hidden and scaled to 0 until the paint is accepted.
    platform::Ref<platform::SceneObject> wallLoader;
    /// The paint-mixing table, scaled to 0 until the quest starts.
    platform::Ref<platform::SceneObject> paintTable;
    /// Shown when the quest starts (the wall slots, the paint pad).
    std::vector<platform::Ref<platform::SceneObject>> objectToOpens;
    /// Where the first-time arrow points.
    platform::Ref<platform::SceneObject> onboardingPoint;

    /// World units between two pieces of the loader's stack, along its up axis.
    static constexpr float kPieceSpacing = 0.5f;

    /// Brings out the paint table, sets the goal to `wallNumber`, stacks the pieces, shows
    /// `objectToOpens`, notes the first wall quest ("Wall") and shows the caption.
    void StartQuest() override;
    /// Empties the level progress count for the next quest.
    void EndQuest() override;
    /// Shows the wall loader and bounces it up to full size (1 s); the paint mixing calls it
    /// when the colour is accepted.
    void OpenWallLoader();
};
