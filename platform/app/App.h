#pragma once
// App: one run of the game as the command line asks for it: the engine, the scenes of the
// build, an optional scenario, the time limit and the closing dump.

#include <functional>
#include <iosfwd>
#include <string>

#include "platform/app/RunOptions.h"

namespace platform {

class SceneList;

/// What a game brings to the engine's runner: who it is and what it is made of.
struct GameContent {
    /// The program's name as typed: the usage text and the prefix of option errors.
    std::string name = "game";
    /// The window's title.
    std::string title = "Game";
    /// The game's folder in the user's data directory; without one, a run not given --data-dir
    /// keeps its data in memory.
    std::string dataFolder = {};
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
