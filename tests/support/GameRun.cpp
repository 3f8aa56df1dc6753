#include "tests/support/GameRun.h"

#include <unistd.h>

#include "_Statics/EventManager.h"
#include "content/BuildList.h"
#include "tests/support/ScenarioRun.h"

namespace testsupport {
namespace {

template <typename Play> GameRun WithEmptyHub(Play play) {
    EventManager::ClearAll();
    const ScenarioRun run = play();
    EventManager::ClearAll();
    return {.exitCode = run.exitCode, .printed = run.Lines()};
}

} // namespace

platform::GameContent GameBuild() {
    return {.addScenes = AddBuildScenes, .registerEvents = RegisterScenarioEvents};
}

GameRun PlayGameScenario(const std::filesystem::path& scenario,
                         const std::function<void(platform::PreferenceStore&)>& seed) {
    if (!seed) return WithEmptyHub([&] { return RunScenarioFile(GameBuild(), scenario); });
    const auto dataDir = FreshDataDir();
    std::filesystem::create_directories(dataDir);
    seed(*platform::PreferenceStore::Open(dataDir));
    GameRun run = PlayGameScenarioIn(scenario, dataDir);
    std::filesystem::remove_all(dataDir);
    return run;
}

GameRun PlayGameScenarioText(const std::string& scenario) {
    return WithEmptyHub([&] { return RunScenario(GameBuild(), scenario); });
}

GameRun PlayGameScenarioIn(const std::filesystem::path& scenario, const std::filesystem::path& dataDir) {
    platform::RunOptions options;
    options.dataDir = dataDir;
    return WithEmptyHub([&] { return RunScenarioFile(GameBuild(), scenario, options); });
}

std::filesystem::path FreshDataDir() {
    const auto dataDir =
        std::filesystem::temp_directory_path() / ("mowhouse-game-run-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    return dataDir;
}

std::filesystem::path ShippedScenario(const char* name) {
    return std::filesystem::path(MOWHOUSE_SOURCE_DIR) / "scenarios" / name;
}

} // namespace testsupport
