#include "platform/app/ScenarioRunner.h"

#include <ostream>

#include "platform/app/Engine.h"
#include "platform/app/StateDump.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace platform {

ScenarioRunner::ScenarioRunner(Scenario scenario, Hooks hooks, std::ostream& out)
    : scenario_(std::move(scenario)), hooks_(std::move(hooks)), out_(out) {}

std::map<std::string, std::function<void()>>& ScenarioRunner::Events() {
    static std::map<std::string, std::function<void()>> events;
    return events;
}

void ScenarioRunner::RegisterEvent(std::string name, std::function<void()> raise) {
    Events()[std::move(name)] = std::move(raise);
}

void ScenarioRunner::ClearEvents() { Events().clear(); }

ScenarioRunner::Status ScenarioRunner::Fail(const ScenarioCommand& command, const std::string& why) {
    Log::Error(scenario_.source + ":" + std::to_string(command.line) + ": " + why);
    status_ = Status::Failed;
    return status_;
}

ScenarioRunner::Status ScenarioRunner::Advance(Engine& engine) {
    using Kind = ScenarioCommand::Kind;
    if (status_ != Status::Running) return status_;
    // Frames are whole steps of game time; a hair of tolerance keeps "wait 1" at 60 frames.
    if (waitUntil_ >= 0 && Time::timeAsDouble + 1e-9 < waitUntil_) return status_;
    waitUntil_ = -1;
    while (next_ < scenario_.commands.size()) {
        const ScenarioCommand& command = scenario_.commands[next_++];
        if (command.kind == Kind::Wait) {
            waitUntil_ = Time::timeAsDouble + command.number;
            return status_;
        }
        if (command.kind == Kind::Quit) {
            status_ = Status::Finished;
            return status_;
        }
        Run(command, engine);
        if (status_ != Status::Running) return status_;
    }
    status_ = Status::Finished;
    return status_;
}

void ScenarioRunner::Run(const ScenarioCommand& command, Engine& engine) {
    using Kind = ScenarioCommand::Kind;
    auto unavailable = [&](const char* what) {
        Fail(command, std::string(what) + " is not available in this run");
    };
    switch (command.kind) {
    case Kind::Press:
        if (!hooks_.press) return unavailable("the pointer");
        hooks_.press(command.x, command.y);
        break;
    case Kind::Move:
        if (!hooks_.move) return unavailable("the pointer");
        hooks_.move(command.x, command.y);
        break;
    case Kind::Release:
        if (!hooks_.release) return unavailable("the pointer");
        hooks_.release();
        break;
    case Kind::Key:
        if (!hooks_.key) return unavailable("the keyboard");
        hooks_.key(command.argument);
        break;
    case Kind::Click:
        if (!hooks_.click) return unavailable("the UI");
        if (!hooks_.click(command.argument))
            Fail(command, "no button to click at '" + command.argument + "'");
        break;
    case Kind::Raise: {
        auto it = Events().find(command.argument);
        if (it == Events().end()) {
            Fail(command, "no event named '" + command.argument + "'");
            return;
        }
        it->second();
        break;
    }
    case Kind::Probe: {
        Scene* scene = engine.scene();
        SceneObject* object = scene ? scene->FindPath(command.argument) : nullptr;
        if (!object) {
            Fail(command, "no object at '" + command.argument + "'");
            return;
        }
        out_ << StateDump::Probe(*object, command.argument).dump() << '\n' << std::flush;
        break;
    }
    case Kind::Dump:
        out_ << StateDump::Dump(engine.store()).dump() << '\n' << std::flush;
        break;
    case Kind::Screenshot:
        if (!hooks_.screenshot) return unavailable("a screenshot (it needs a window)");
        if (!hooks_.screenshot(command.argument)) Fail(command, "could not write " + command.argument);
        break;
    case Kind::Wait:
    case Kind::Quit:
        break; // handled by Advance
    }
}

} // namespace platform
