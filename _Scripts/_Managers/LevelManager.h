#pragma once
// LevelManager: one per game scene. It reads the level counters before the first frame, places
// the house level's object when the game starts (OnGameStart) and runs the level's quests one
// after another, each advance asked for by the HUD's full progress bar.
//
// Level counters: "CurrentLevel" is the garden counter (1-based from the first game scene on,
// the number the SDK hears); "GameLevel" picks the house level from `levelItems`. Past the last
// level item the game goes on with item 1: item 0 is played only while "GameLevel" was never
// written.

#include <vector>

#include "QuestManager.h"
#include "_Managers/LevelItems.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

namespace platform {
class Transform;
}
class CharacterController;

class LevelManager : public platform::Component {
public:
    /// One entry per house level (at least two: the wrap lands on index 1).
    std::vector<LevelItems> levelItems;
    /// The quests of the placed level object, in play order.
    std::vector<platform::Ref<QuestManager>> quests;
    /// Set in the scene; read by nothing.
    platform::Ref<platform::Transform> levelSpawnPoint;
    /// Set in the scene; read by nothing.
    platform::Ref<CharacterController> characterController;
    /// Index of the running quest in `quests`; never goes back.
    int questNumber = 0;
    /// "CurrentLevel" as read at start.
    int currentLevel = 0;
    /// "GameLevel" as read at start.
    int gameLevel = 0;
    /// The panel that shrinks away when the level opens.
    platform::Ref<platform::Transform> levelCanvas;

    /// Reads the counters, then handles OnGameStart.
    void Start() override;
    void OnDisable() override;

    /// Reads and normalises the level counters: "CurrentLevel" 0 becomes 1; a "GameLevel"
    /// beyond the last level item becomes 1.
    void GetLevel();
    /// OnGameStart handler: tells the SDK the garden level started and places layout 0.
    void OpenLevel();
    /// Places layout `levelNumber` of the current house level at (0, −0.3, 0) in the scene root,
    /// shrinks `levelCanvas` away over 0.5 s and starts the first quest 0.5 s later.
    void OpenSelectedLevel(int levelNumber);
    /// Waits 0.5 s, shows the HUD's quest group and starts the quest at `questNumber`.
    platform::Routine StartFirstQuest();
    /// Starts EnableQuest.
    void StartNextQuest();
    /// Waits 1 s, ends the running quest and starts the next, if there is one. Once the last
    /// quest has ended it does nothing.
    platform::Routine EnableQuest();
    /// The level item of the garden counter (`currentLevel`, not `gameLevel`), or null when
    /// there is none at that index. Valid while `levelItems` is not changed.
    [[nodiscard]] const LevelItems* GetCurrentLevelItem() const;
    /// No behaviour.
    void EndLevel();
    /// No behaviour.
    void StartHomeQuest();

private:
    [[nodiscard]] bool IsQuestIndex(int index) const noexcept {
        return index >= 0 && index < static_cast<int>(quests.size());
    }
};
