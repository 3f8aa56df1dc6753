#include "content/scenes/ChapterDirector.h"

#include <string>

#include "_Behavioral/AITransformPointRefferer.h"
#include "_Behavioral/PlayerStats.h"
#include "_Managers/SceneSystem.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/store/Preferences.h"

namespace {
constexpr int kFirstLawn = 1;
} // namespace

int ChapterDirector::StageFor(int stored, int count) {
    if (stored == 0) return kFirstLawn;
    if (stored < 0 || stored >= count) return kFirstLawn;
    return stored;
}

void ChapterDirector::Awake() { ShowStoredStage(); }

void ChapterDirector::ShowStoredStage() {
    const int count = StageCount();
    const int stored = platform::Preferences::GetInt("CurrentLevel", 0);
    const int level = StageFor(stored, count);
    if (stored != 0 && stored != level) {
        platform::Log::Warning(Describe() + ": \"CurrentLevel\" " + std::to_string(stored) +
                               " names no garden stage (there are " + std::to_string(count) +
                               "); the first lawn is shown");
    }
    ShowStage(level);
}

int ChapterDirector::StageCount() {
    const PlayerStats* stats = PlayerStats::instance.get();
    return stats ? static_cast<int>(stats->environments.size()) : 0;
}

void ChapterDirector::ShowStage(int level) {
    PlayerStats* stats = PlayerStats::instance.get();
    if (!stats) return;
    for (std::size_t i = 0; i < stats->environments.size(); ++i)
        platform::SetActive(stats->environments[i], static_cast<int>(i) == level);
    shown_ = level;
    // A load starts on its stage: the area is put there, not tweened over from the last one.
    platform::Transform* area = stats->grassInteractionArea.get();
    if (area && level >= 0 && level < static_cast<int>(stats->grassAreaHolders.size())) {
        if (const platform::Transform* anchor =
                stats->grassAreaHolders[static_cast<std::size_t>(level)].get())
            area->SetPosition(anchor->position());
    }
    if (AITransformPointRefferer* registry = pointRefferer.get()) {
        if (level >= 0 && level < static_cast<int>(waypointGroups.size()))
            registry->transformPoints = waypointGroups[static_cast<std::size_t>(level)];
        else
            registry->transformPoints.clear();
    }
}

void ChapterDirector::Start() {
    // A save written after the scene was built and before its first frame (a scenario's seed)
    // is the one the load plays.
    if (StageFor(platform::Preferences::GetInt("CurrentLevel", 0), StageCount()) != shown_) ShowStoredStage();
    // The opening guide runs until it has first pointed at the upgrade station.
    if (SceneSystem* flow = SceneSystem::instance.get()) {
        const bool firstPlayer = platform::Preferences::GetInt("FirstPlayer", 0) == 0;
        flow->hasTutorial = firstPlayer;
        flow->isTutorial = firstPlayer;
    }
    // Started on the stats, so the placement stops with them.
    if (PlayerStats* stats = PlayerStats::instance.get())
        stats->StartRoutine(stats->ArrangeButterflysOnStart());
}
