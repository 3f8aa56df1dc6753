#pragma once
// ScenarioRunner: plays a scenario against a running engine, one command after another,
// between frames. `wait` lets frames run; every other command takes effect before the next
// frame. Pointer, key and click commands are queued on the input system the way the window
// queues SDL's events, so a scenario line and a finger take one path; the input system knows
// nothing of scenarios. A screenshot needs a window, which hands in its writer.

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>

#include "platform/app/Scenario.h"

namespace platform {

class Engine;
class InputSystem;

class ScenarioRunner {
public:
    /// Writes a PNG of the last frame; false (after its own error line) when it cannot.
    using ScreenshotWriter = std::function<bool(const std::filesystem::path& file)>;

    enum class Status { Running, Finished, Failed };

    /// A runner that feeds `input` (null: a run without input, where pointer, key and click
    /// lines fail), prints probe and dump lines to `out`, and takes screenshots with
    /// `screenshot` (empty: a run without a window).
    ScenarioRunner(Scenario scenario, InputSystem* input, std::ostream& out,
                   ScreenshotWriter screenshot = {});

    /// Makes `raise NAME` call `raise` (the game's events register here).
    static void RegisterEvent(std::string name, std::function<void()> raise);
    static void ClearEvents();

    /// Runs the commands that are due before the next frame of `engine`.
    Status Advance(Engine& engine);
    [[nodiscard]] Status status() const noexcept { return status_; }

private:
    Status Fail(const ScenarioCommand& command, const std::string& why);
    void Run(const ScenarioCommand& command, Engine& engine);
    /// One frame of a `walkto`: true once the walker has arrived (the pointer is released).
    bool SteerWalk(Engine& engine);

    // A walkto under way: its command, the finger's anchor, whether the finger is down yet,
    // and the game time it gives up at.
    struct Walk {
        const ScenarioCommand* command = nullptr;
        bool pressed = false;
        double giveUpAt = 0;
    };

    static std::map<std::string, std::function<void()>>& Events();

    Scenario scenario_;
    InputSystem* input_;
    ScreenshotWriter screenshot_;
    std::ostream& out_;
    std::size_t next_ = 0;
    double waitUntil_ = -1;
    Walk walk_;
    Status status_ = Status::Running;
};

} // namespace platform
