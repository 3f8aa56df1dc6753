#pragma once
// PlayGameScenario: a whole headless run of the game's build list from an empty data
// directory (or one holding the entries `seed` writes), driven by a scenario file; what the
// run printed comes back as JSON lines.

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "_Statics/EventManager.h"
#include "content/BuildList.h"
#include "platform/app/App.h"
#include "platform/app/ScenarioRunner.h"
#include "platform/core/Log.h"
#include "platform/store/PreferenceStore.h"

namespace testsupport {

struct GameRun {
    int exitCode = 0;
    /// Every probe and dump line, in order.
    std::vector<nlohmann::json> printed;
};

/// The same run in `dataDir` as it stands (a store a test has seeded), which is left in place.
inline GameRun PlayGameScenarioIn(const std::filesystem::path& scenario,
                                  const std::filesystem::path& dataDir) {
    platform::Log::SetEcho(false);
    platform::Log::Clear();
    EventManager::ClearAll();
    platform::RunOptions options;
    options.headless = true;
    options.scenario = scenario;
    options.dataDir = dataDir;
    std::ostringstream out;
    GameRun run;
    run.exitCode = platform::RunGame(
        options, {.addScenes = AddBuildScenes, .registerEvents = RegisterScenarioEvents}, out);
    platform::ScenarioRunner::ClearEvents();
    EventManager::ClearAll();
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        run.printed.push_back(nlohmann::json::parse(line));
    return run;
}

/// A scratch data directory of this test process, emptied.
inline std::filesystem::path FreshDataDir() {
    const auto dataDir =
        std::filesystem::temp_directory_path() / ("mowhouse-game-run-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    return dataDir;
}

inline GameRun PlayGameScenario(const std::filesystem::path& scenario,
                                const std::function<void(platform::PreferenceStore&)>& seed = {}) {
    const auto dataDir = FreshDataDir();
    if (seed) {
        std::filesystem::create_directories(dataDir);
        seed(*platform::PreferenceStore::Open(dataDir));
    }
    GameRun run = PlayGameScenarioIn(scenario, dataDir);
    std::filesystem::remove_all(dataDir);
    return run;
}

/// A scenario shipped in the repository's scenarios/ folder.
inline std::filesystem::path ShippedScenario(const char* name) {
    return std::filesystem::path(MOWHOUSE_SOURCE_DIR) / "scenarios" / name;
}

} // namespace testsupport
