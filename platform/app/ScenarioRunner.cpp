/*
 * Plays the command list through Advance, which runs commands until one needs game time to pass,
 * the list ends or one fails. A wait is remembered as a time and a walk as a pointer to its
 * command, and the next Advance picks up from there. Run carries out the commands that finish at
 * once, and SteerWalk does one frame of a walk. Failures go through Fail, which sets the status
 * that Advance tests, so the first one ends the scenario for good. Raised events come from one
 * table shared by all runners.
 */
#include "platform/app/ScenarioRunner.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

#include "platform/app/Engine.h"
#include "platform/app/RunOptions.h"
#include "platform/app/StateDump.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "platform/core/ScenePath.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/UI.h"

namespace platform {

namespace {
// Where the finger lands for a walk (the lower middle, clear of the HUD's buttons), and how far
// it drags: past the stick's rim, so the walk is at full speed.
constexpr float kWalkAnchorX = 0.5f, kWalkAnchorY = 0.8f;
// A share of the screen height: on a screen 960 high the drag is 115.2 long.
constexpr float kWalkDragOfHeight = 0.12f;
constexpr float kArrivedWithin = 0.35f;
constexpr double kWalkTimeout = 30;

std::string ShortText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

} // namespace

ScenarioRunner::ScenarioRunner(Scenario scenario, InputSystem* input, std::ostream& out,
                               ScreenshotWriter screenshot)
    : scenario_(std::move(scenario)), input_(input), screenshot_(std::move(screenshot)), out_(out) {}

// The map is built on first use, so a static initialiser in another source file can register an
// event without depending on initialisation order.
std::map<std::string, std::function<void()>>& ScenarioRunner::Events() {
    static std::map<std::string, std::function<void()>> events;
    return events;
}

void ScenarioRunner::RegisterEvent(std::string name, std::function<void()> raise) {
    // A name registered again replaces the earlier function. The table outlives any runner, so
    // whatever a function captures is kept until it is replaced or ClearEvents is called.
    Events()[std::move(name)] = std::move(raise);
}

void ScenarioRunner::ClearEvents() { Events().clear(); }

// Returns the status so that Advance can fail and return in one statement; Run and SteerWalk leave
// it in status_ instead.
ScenarioRunner::Status ScenarioRunner::Fail(const ScenarioCommand& command, const std::string& why) {
    Log::Error(scenario_.source + ":" + std::to_string(command.line) + ": " + why);
    status_ = Status::Failed;
    return status_;
}

ScenarioRunner::Status ScenarioRunner::Advance(Engine& engine) {
    using Kind = ScenarioCommand::Kind;
    if (status_ != Status::Running) return status_;
    // Frames are whole steps of game time; the tolerance keeps "wait 1" at 60 frames.
    if (waitUntil_ >= 0 && Time::timeAsDouble + Time::kTolerance < waitUntil_) return status_;
    // A negative value means that no wait is pending.
    waitUntil_ = -1;
    // False means either that the walk goes on or that it has failed; status_ tells the two apart.
    if (walk_.command && !SteerWalk(engine)) return status_;
    while (next_ < scenario_.commands.size()) {
        // The index moves on before the command runs, so no return below can make it run twice.
        // The list must not change from here on, because a walk keeps a pointer into it.
        const ScenarioCommand& command = scenario_.commands[next_++];
        if (command.kind == Kind::Wait) {
            // Even "wait 0" ends this call, so the commands after it run at the next Advance.
            // Counting starts at the current game time, not at the end of an earlier wait.
            waitUntil_ = Time::timeAsDouble + command.number;
            return status_;
        }
        if (command.kind == Kind::WalkTo) {
            if (!input_) return Fail(command, "the pointer is not available in this run");
            // Steering starts in this same call, so the first pointer events are queued before the
            // coming frame. If the walker already stands at the target, the loop goes straight on
            // to the next command.
            walk_ = {.command = &command, .pressed = false, .giveUpAt = Time::timeAsDouble + kWalkTimeout};
            if (!SteerWalk(engine)) return status_;
            continue;
        }
        if (command.kind == Kind::Quit) {
            status_ = Status::Finished;
            return status_;
        }
        Run(command, engine);
        if (status_ != Status::Running) return status_;
    }
    // Running out of commands counts as success, just like `quit`.
    status_ = Status::Finished;
    return status_;
}

namespace {
// The parser has checked the value against its type already.
void WritePref(const ScenarioCommand& command, PreferenceStore& store) {
    using Type = ScenarioCommand::PrefType;
    // std::stoi and std::stof throw on text that is not a number, so a command built without
    // ParseScenario has to keep the parser's rule.
    switch (command.prefType) {
    case Type::Int:
        store.SetInt(command.argument, std::stoi(command.value));
        break;
    case Type::Float:
        store.SetFloat(command.argument, std::stof(command.value));
        break;
    case Type::String:
        store.SetString(command.argument, command.value);
        break;
    }
}
} // namespace

bool ScenarioRunner::SteerWalk(Engine& engine) {
    // Refers to the command in the scenario, not to walk_, so the error texts below can still use
    // it after walk_ has been reset.
    const ScenarioCommand& command = *walk_.command;
    Scene* scene = engine.scene();
    // The path is resolved again on each call, so no pointer to the walker is kept between frames,
    // and an object that disappears is reported as a failure.
    const ScenePath::Lookup lookup = scene ? ScenePath::Resolve(*scene, command.argument)
                                           : ScenePath::Lookup{.failure = "no scene is loaded"};
    if (!lookup.found) {
        walk_ = {};
        Fail(command, "no object at '" + command.argument + "': " + lookup.failure);
        return false;
    }
    const Vector3 at = lookup.found->position();
    const Vector3 target{command.x, 0, command.y};
    // Height is left out. A walker at (1, 2, 3) with the target at x 1.2 and z 3.2 is about 0.28
    // away, which is within 0.35 and counts as arrived.
    const Vector2 apart{target.x - at.x, target.z - at.z};
    // Lifts the finger only if this walk has put it down; a walk that starts at its target queues
    // no pointer events.
    auto finish = [&] {
        if (walk_.pressed) input_->QueuePointerUp();
        walk_ = {};
    };
    if (glm::length(apart) <= kArrivedWithin) {
        finish();
        return true;
    }
    // Tested after arrival, so a walker that gets there just as the time runs out still succeeds.
    if (Time::timeAsDouble >= walk_.giveUpAt) {
        finish();
        Fail(command, "walkto: '" + command.argument + "' did not reach (" + ShortText(target.x) + ", " +
                          ShortText(target.z) + ") in " + ShortText(kWalkTimeout) + " s; it stands at (" +
                          ShortText(at.x) + ", " + ShortText(at.z) + ")");
        return false;
    }
    // Drag toward where the target shows on screen from where the walker shows, as a player
    // aims; re-aimed every frame, so the camera's perspective does not bend the path.
    const Camera* camera = Camera::main();
    if (!camera) {
        finish();
        Fail(command, "walkto needs a main camera to aim by");
        return false;
    }
    // Both points are projected at ground height, so the walker's own height does not tilt the
    // aim.
    const Vector3 from = camera->WorldToScreenPoint({at.x, 0, at.z});
    const Vector3 to = camera->WorldToScreenPoint(target);
    Vector2 drag{to.x - from.x, to.y - from.y};
    const Vector2 screen = Input::screenSize();
    // A zero drag cannot be normalised, and the screen size is a divisor below. Such a frame
    // queues nothing, and the time limit still bounds the walk.
    if (glm::length(drag) < 1e-6f || screen.x <= 0 || screen.y <= 0) return false;
    // Only the direction is kept, so the drag is as long near the target as far from it. On a 540
    // by 960 screen a drag straight to the right is (115.2, 0), which moves the pointer from x 0.5
    // to about 0.71; a drag of (0, 115.2) moves it from y 0.8 to 0.92.
    drag = glm::normalize(drag) * (kWalkDragOfHeight * screen.y);
    // The press is queued once, at the anchor and ahead of the first move, so the moves that
    // follow act on a held pointer.
    if (!walk_.pressed) {
        input_->QueuePointerDown(kWalkAnchorX, kWalkAnchorY);
        walk_.pressed = true;
    }
    input_->QueuePointerMove(std::clamp(kWalkAnchorX + drag.x / screen.x, 0.0f, 1.0f),
                             std::clamp(kWalkAnchorY + drag.y / screen.y, 0.0f, 1.0f));
    return false;
}

// Reports trouble through Fail alone; Advance looks at status_ right after the call.
void ScenarioRunner::Run(const ScenarioCommand& command, Engine& engine) {
    using Kind = ScenarioCommand::Kind;
    auto unavailable = [&](const char* what) {
        Fail(command, std::string(what) + " is not available in this run");
    };
    switch (command.kind) {
    case Kind::Press:
        if (!input_) return unavailable("the pointer");
        input_->QueuePointerDown(command.x, command.y);
        break;
    case Kind::Move:
        if (!input_) return unavailable("the pointer");
        input_->QueuePointerMove(command.x, command.y);
        break;
    case Kind::Release:
        if (!input_) return unavailable("the pointer");
        input_->QueuePointerUp();
        break;
    case Kind::Key:
        if (!input_) return unavailable("the keyboard");
        input_->QueueKey(command.argument);
        break;
    case Kind::Click:
        if (!input_) return unavailable("the UI");
        if (!UI::ClickPath(command.argument))
            Fail(command, "no button to click at '" + command.argument + "'");
        break;
    case Kind::Raise: {
        auto it = Events().find(command.argument);
        if (it == Events().end()) {
            Fail(command, "no event named '" + command.argument + "'");
            return;
        }
        // Called directly, so the event's effects are in place before the following command runs.
        it->second();
        break;
    }
    case Kind::Probe: {
        Scene* scene = engine.scene();
        const ScenePath::Lookup lookup = scene ? ScenePath::Resolve(*scene, command.argument)
                                               : ScenePath::Lookup{.failure = "no scene is loaded"};
        if (!lookup.found) {
            Fail(command, "no object at '" + command.argument + "': " + lookup.failure);
            return;
        }
        // dump() without an indent gives a single line. The flush lets a program reading the
        // output see it while the run goes on.
        out_ << StateDump::Probe(lookup.found->object(), command.argument).dump() << '\n' << std::flush;
        break;
    }
    case Kind::Dump:
        out_ << StateDump::Dump(engine.store()).dump() << '\n' << std::flush;
        break;
    case Kind::Pref:
        WritePref(command, engine.store());
        break;
    case Kind::Screenshot:
        // Calling an empty std::function would throw, so its absence is turned into a scenario
        // error first.
        if (!screenshot_) return unavailable("a screenshot (it needs a window)");
        if (!screenshot_(command.argument)) Fail(command, "could not write " + command.argument);
        break;
    // Listed rather than covered by a default, so a compiler can warn when a new kind is added and
    // not handled.
    case Kind::Wait:
    case Kind::WalkTo:
    case Kind::Quit:
        break; // handled by Advance
    }
}

} // namespace platform
