#pragma once
// App: one run of the game as the command line asks for it: the engine, the scenes of the
// build, an optional scenario, the time limit and the closing dump.

#include <functional>
#include <iosfwd>

#include "platform/app/RunOptions.h"

namespace platform {

class SceneList;

struct GameContent {
    /// Adds the build's scenes in build order.
    std::function<void(SceneList&)> addScenes;
    /// Registers what a scenario may `raise` (ScenarioRunner::RegisterEvent).
    std::function<void()> registerEvents;
};

/// Runs the game; returns the process exit code (0, or 2 for a bad option or scenario). In a
/// browser page it returns 0 once the run is under way and the page's frames carry it on, so
/// `out` must outlive the call there (the standard output does).
int RunGame(const RunOptions& options, const GameContent& content, std::ostream& out);

/// Parses `argv` and runs; prints usage and returns 2 on a bad option.
int RunGameMain(int argc, char** argv, const GameContent& content);

} // namespace platform
