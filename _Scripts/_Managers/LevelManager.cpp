/*
 * Loads the saved progress, waits for the game-start event, then places a house level and runs its
 * quests in order. currentLevel is the number reported to the publisher SDK, while gameLevel picks
 * the level item to build. OpenSelectedLevel takes the quest list from the placed level; two
 * delayed routines then use questNumber to start the first quest and, on each StartNextQuest, to
 * end the current one and begin the following one.
 */
#include "_Managers/LevelManager.h"

#include <string>

#include "_Behavioral/LevelQuests.h"
#include "_Managers/UIManager.h"
#include "_Statics/EventManager.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/store/Preferences.h"
#include "platform/tween/Tween.h"

using platform::Preferences;

namespace {
// Where a house level stands: the origin, a little sunk so its floor meets the garden.
constexpr platform::Vector3 kLevelPosition{0.0f, -0.3f, 0.0f};
constexpr int kQuestGroupChild = 5;
} // namespace

void LevelManager::Start() {
    // The saved numbers are loaded before subscribing, because OpenLevel uses both of them.
    GetLevel();
    EventManager::OnGameStart.Add(this, &LevelManager::OpenLevel);
}

void LevelManager::OnDisable() { EventManager::OnGameStart.Remove(this, &LevelManager::OpenLevel); }

void LevelManager::GetLevel() {
    currentLevel = Preferences::GetInt("CurrentLevel", 0);
    // Zero is also the default for a missing key, so a first run stores 1 and continues with it.
    if (currentLevel == 0) {
        Preferences::SetInt("CurrentLevel", 1);
        currentLevel = Preferences::GetInt("CurrentLevel", 0);
    }
    gameLevel = Preferences::GetInt("GameLevel", 0);
    // The size is cast before 1 is subtracted, since an unsigned 0 - 1 would wrap to a huge
    // number. With 5 items a saved 5 goes back to 1, not 0, so item 0 is left out of the repeat.
    if (gameLevel > static_cast<int>(levelItems.size()) - 1) {
        Preferences::SetInt("GameLevel", 1);
        gameLevel = Preferences::GetInt("GameLevel", 0);
    }
}

void LevelManager::OpenLevel() {
    platform::PublisherSdk::LevelStarted(platform::LevelType::Regular, currentLevel);
    OpenSelectedLevel(0);
}

void LevelManager::OpenSelectedLevel(int levelNumber) {
    // Content faults (a missing level item, layout or quest list) are named in the log and the
    // level stays closed, rather than reading past the end of a list.
    if (gameLevel < 0 || gameLevel >= static_cast<int>(levelItems.size())) {
        platform::Log::Error(Describe() + ": there is no level item " + std::to_string(gameLevel) +
                             " (it has " + std::to_string(levelItems.size()) + ")");
        return;
    }
    const auto& layouts = levelItems[static_cast<std::size_t>(gameLevel)].levelObject;
    if (levelNumber < 0 || levelNumber >= static_cast<int>(layouts.size()) ||
        !layouts[static_cast<std::size_t>(levelNumber)]) {
        platform::Log::Error(Describe() + ": level item " + std::to_string(gameLevel) + " has no layout " +
                             std::to_string(levelNumber));
        return;
    }
    const platform::Template& layout = *layouts[static_cast<std::size_t>(levelNumber)];
    platform::SceneObject& level =
        platform::Instantiate(layout, kLevelPosition, platform::Math::Identity(), nullptr);
    if (const auto* levelQuests = level.GetComponent<LevelQuests>()) {
        // The manager keeps its own copy of the list, which the quest routines index with
        // questNumber.
        quests = levelQuests->quests;
    } else {
        platform::Log::Error(Describe() + ": the level object " + level.Path() + " has no LevelQuests");
        // Drops any quests of a level opened earlier, so they are not run for this one. The new
        // level object stays in place.
        quests.clear();
    }
    if (platform::Transform* canvas = levelCanvas.get())
        platform::Tween::Scale(*canvas, platform::Math::Zero, 0.5f);
    // Started together with the canvas tween; its 0.5 s wait matches the tween's length, so the
    // first quest begins about when the canvas has shrunk away.
    StartRoutine(StartFirstQuest());
}

platform::Routine LevelManager::StartFirstQuest() {
    co_await platform::Wait(0.5f);
    if (UIManager* hud = UIManager::instance.get()) {
        platform::Transform* panels = hud->inGameParent.get();
        // Child 5 exists only when there are at least six children, hence the strict comparison.
        if (panels && panels->childCount() > kQuestGroupChild)
            panels->GetChild(kQuestGroupChild).object().SetActive(true);
    }
    if (IsQuestIndex(questNumber)) {
        if (QuestManager* quest = quests[static_cast<std::size_t>(questNumber)].get()) quest->StartQuest();
    }
}

void LevelManager::StartNextQuest() { StartRoutine(EnableQuest()); }

platform::Routine LevelManager::EnableQuest() {
    co_await platform::Wait(1.0f);
    // After the last quest the level stays finished until a gate or a HUD button moves on.
    if (!IsQuestIndex(questNumber)) co_return;
    // An empty quest reference is passed over here, but questNumber still advances, so the
    // sequence does not stall on it.
    if (QuestManager* quest = quests[static_cast<std::size_t>(questNumber)].get()) quest->EndQuest();
    // With 3 quests and questNumber at 2, the last one is ended and the number becomes 3; nothing
    // is started, and a further call returns at the check above.
    ++questNumber;
    if (IsQuestIndex(questNumber)) {
        if (QuestManager* quest = quests[static_cast<std::size_t>(questNumber)].get()) quest->StartQuest();
    }
}

// Looks up by currentLevel, not by the gameLevel that OpenSelectedLevel uses. Callers must handle
// null for a number outside the list, and the pointer leads into levelItems, so it must not be
// kept across a change to that vector.
const LevelItems* LevelManager::GetCurrentLevelItem() const {
    if (currentLevel < 0 || currentLevel >= static_cast<int>(levelItems.size())) return nullptr;
    return &levelItems[static_cast<std::size_t>(currentLevel)];
}

void LevelManager::EndLevel() {}

void LevelManager::StartHomeQuest() {}
