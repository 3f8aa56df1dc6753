#pragma once
// GameRun: one run of the game as the command line asks for it — the engine with the build's
// scenes, an optional window, an optional scenario, the time limit and the closing dump —
// advanced one frame per Step. Whoever drives the frames (a plain loop natively, the page's
// animation frames in a browser) calls Step until it says the run is over, then Finish.

#include <iosfwd>
#include <memory>
#include <optional>

#include "platform/app/App.h"
#include "platform/app/RunOptions.h"

namespace platform {

class Engine;
class ScenarioRunner;
class WindowRunner;

class GameRun {
public:
    /// Builds the run and its first scene; null after one error line when the scenario or the
    /// --scene option is bad (the exit code is then 2).
    [[nodiscard]] static std::unique_ptr<GameRun> Start(const RunOptions& options, const GameContent& content,
                                                        std::ostream& out);
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    /// Runs the scenario commands that are due and one frame; false once the run is over (the
    /// scenario finished or failed, --seconds passed, the window was closed), without a frame.
    bool Step();
    /// Writes the closing screenshot and dump; returns the process exit code.
    int Finish();

    [[nodiscard]] Engine& engine() noexcept { return *engine_; }

private:
    GameRun(const RunOptions& options, std::ostream& out);

    RunOptions options_;
    std::ostream& out_;
    // Declared before the engine so that it outlives it: the engine's GL objects go first.
    std::unique_ptr<WindowRunner> window_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<ScenarioRunner> runner_;
    int exitCode_ = 0;
    int commitsSynced_ = 0;
};

} // namespace platform
