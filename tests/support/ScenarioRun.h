#pragma once
// RunScenario: one headless run of a game through the engine's runner, as `mowhouse --headless
// --scenario FILE` would make it, in a data directory of its own that is removed afterwards. The
// log is cleared (and kept quiet) first, so a test reads the lines of this run only.

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/app/App.h"
#include "platform/app/RunOptions.h"

namespace testsupport {

struct ScenarioRun {
    int exitCode = 0;
    /// What the run printed: one JSON line per probe and dump.
    std::string output;

    /// The printed lines, parsed.
    [[nodiscard]] std::vector<nlohmann::json> Lines() const;
};

/// Runs `content` through the scenario text `scenario`. `options` may ask for more (a screen
/// size, a start scene, a data dir a test has seeded, which is then left in place); the run is
/// always headless, with its own scenario file and, unless given one, its own data dir.
ScenarioRun RunScenario(const platform::GameContent& content, const std::string& scenario,
                        platform::RunOptions options = {});

/// The same with a scenario file that exists already.
ScenarioRun RunScenarioFile(const platform::GameContent& content, const std::filesystem::path& file,
                            platform::RunOptions options = {});

} // namespace testsupport
