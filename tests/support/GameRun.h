#pragma once
// PlayGameScenario: a whole headless run of the game's build list from an empty data
// directory, driven by a scenario (which may write its starting save with `pref`); what the run
// printed comes back as JSON lines. The game's
// static event hub is emptied before and after, so no handler outlives the run.

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/app/App.h"

namespace testsupport {

struct GameRun {
    int exitCode = 0;
    /// Every probe and dump line, in order.
    std::vector<nlohmann::json> printed;
};

/// The game's scenes and scenario events, as the executable runs them.
[[nodiscard]] platform::GameContent GameBuild();

/// Plays the scenario file `scenario`.
GameRun PlayGameScenario(const std::filesystem::path& scenario);

/// Plays the scenario text `scenario`.
GameRun PlayGameScenarioText(const std::string& scenario);

/// A scenario shipped in the repository's scenarios/ folder.
[[nodiscard]] std::filesystem::path ShippedScenario(const char* name);

} // namespace testsupport
