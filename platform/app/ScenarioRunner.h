#pragma once
// ScenarioRunner: plays a scenario against a running engine, one command after another,
// between frames. `wait` lets frames run; every other command takes effect before the next
// frame. Commands that need a facility (pointer, keys, UI clicks, screenshots) go through
// hooks that facility installs, so headless and window runs share one path.

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>

#include "platform/app/Scenario.h"

namespace platform {

class Engine;

class ScenarioRunner {
public:
    struct Hooks {
        std::function<void(float x, float y)> press;
        std::function<void(float x, float y)> move;
        std::function<void()> release;
        std::function<void(const std::string& name)> key;
        /// Taps the button at the path; false when there is no such visible interactable button.
        std::function<bool(const std::string& path)> click;
        /// Writes a PNG of the last frame; false (after its own error line) when it cannot.
        std::function<bool(const std::filesystem::path& file)> screenshot;
    };

    enum class Status { Running, Finished, Failed };

    ScenarioRunner(Scenario scenario, Hooks hooks, std::ostream& out);

    /// Makes `raise NAME` call `raise` (the game's events register here).
    static void RegisterEvent(std::string name, std::function<void()> raise);
    static void ClearEvents();

    /// Runs the commands that are due before the next frame of `engine`.
    Status Advance(Engine& engine);
    [[nodiscard]] Status status() const noexcept { return status_; }

private:
    Status Fail(const ScenarioCommand& command, const std::string& why);
    void Run(const ScenarioCommand& command, Engine& engine);

    static std::map<std::string, std::function<void()>>& Events();

    Scenario scenario_;
    Hooks hooks_;
    std::ostream& out_;
    std::size_t next_ = 0;
    double waitUntil_ = -1;
    Status status_ = Status::Running;
};

} // namespace platform
