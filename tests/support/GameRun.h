#pragma once
// PlayGameScenario: a whole headless run of the game's build list from an empty data
// directory (or one holding the entries `seed` writes), driven by a scenario; what the run
// printed comes back as JSON lines. The game's
// static event hub is emptied before and after, so no handler outlives the run.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/app/App.h"
#include "platform/store/PreferenceStore.h"

namespace testsupport {

struct GameRun {
    int exitCode = 0;
    /// Every probe and dump line, in order.
    std::vector<nlohmann::json> printed;
};

/// The game's scenes and scenario events, as the executable runs them.
[[nodiscard]] platform::GameContent GameBuild();

/// Plays the scenario file `scenario`, in a data directory that `seed` (when given) has written to.
GameRun PlayGameScenario(const std::filesystem::path& scenario,
                         const std::function<void(platform::PreferenceStore&)>& seed = {});

/// Plays the scenario text `scenario`.
GameRun PlayGameScenarioText(const std::string& scenario);

/// The same run in `dataDir` as it stands (a store a test has seeded), which is left in place.
GameRun PlayGameScenarioIn(const std::filesystem::path& scenario, const std::filesystem::path& dataDir);

/// A scratch data directory of this test process, emptied.
[[nodiscard]] std::filesystem::path FreshDataDir();

/// A scenario shipped in the repository's scenarios/ folder.
[[nodiscard]] std::filesystem::path ShippedScenario(const char* name);

} // namespace testsupport
