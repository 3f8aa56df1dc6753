#pragma once
// CleaningQuest: mopping the floors or, in its planting variant, planting the flower beds. It
// shows its first child (the dirty surfaces and the manager that watches them), hands the
// character the mop or the plant and slows it by 2; the surfaces report their own progress
// (OptimizedCleaningProgressManager), so the quest sets no goal. At the end it gives the 2
// back, puts the tool away and hides `floors`.

#include <vector>

#include "QuestManager.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
}

class CleaningQuest : public QuestManager {
public:
    /// Hidden when the quest ends.
    std::vector<platform::Ref<platform::SceneObject>> floors;
    /// True: the planting variant (the character holds a plant); false: mopping.
    bool isGrassQuest = false;

    /// Shows the first child, the tool in hand, 2 slower, the caption.
    void StartQuest() override;
    /// 2 faster again, `floors` hidden, the tool put away.
    void EndQuest() override;

    /// Taken off the character's speed while the quest runs.
    static constexpr float kSlowdown = 2.0f;
};
