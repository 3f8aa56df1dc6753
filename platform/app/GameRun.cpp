#include "platform/app/GameRun.h"

#include <algorithm>
#include <ostream>

#include "platform/app/Engine.h"
#include "platform/app/Scenario.h"
#include "platform/app/ScenarioRunner.h"
#include "platform/app/StandardModules.h"
#include "platform/app/StateDump.h"
#include "platform/app/WindowRunner.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/store/BrowserStorage.h"
#include "platform/store/DataDirectory.h"
#include "platform/store/PreferenceStore.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "platform/core/Scene.h"
#endif

namespace platform {

GameRun::GameRun(const RunOptions& options, std::ostream& out) : options_(options), out_(out) {}

GameRun::~GameRun() = default;

std::unique_ptr<GameRun> GameRun::Start(const RunOptions& options, const GameContent& content,
                                        std::ostream& out) {
    std::optional<Scenario> scenario;
    if (options.scenario) {
        auto loaded = LoadScenario(*options.scenario);
        if (auto* error = std::get_if<std::string>(&loaded)) {
            Log::Error(*error);
            return nullptr;
        }
        scenario = std::move(std::get<Scenario>(loaded));
    }

    std::unique_ptr<GameRun> run(new GameRun(options, out));
    // A window unless asked for none; without a display or a GL context it says why and the
    // run carries on headless. Only a run that will take screenshots pays for keeping frames.
    const bool screenshots =
        options.screenshot ||
        (scenario && std::any_of(scenario->commands.begin(), scenario->commands.end(),
                                 [](const auto& c) { return c.kind == ScenarioCommand::Kind::Screenshot; }));
    if (!options.headless) run->window_ = WindowRunner::Open(options, content.title, screenshots);

    EngineSettings settings;
    settings.dataDir = DataDirectory::Resolve(options.dataDir, content.dataFolder);
    settings.seed = options.seed;
    run->engine_ = std::make_unique<Engine>(settings);
    Engine& engine = *run->engine_;
    WindowRunner* window = run->window_.get();
    auto& input = AddStandardModules(engine, window ? window->TakeBackend() : nullptr).input;
    input.SetScreenSize(static_cast<float>(options.width), static_cast<float>(options.height));
    if (window) window->Install(engine);
    if (content.addScenes) content.addScenes(engine.scenes());
    if (content.registerEvents) content.registerEvents();
    if (options.scene >= engine.scenes().count()) {
        Log::Error("--scene " + std::to_string(options.scene) + ": the build has " +
                   std::to_string(engine.scenes().count()) + " scenes");
        return nullptr;
    }

    if (scenario) {
        run->runner_ = std::make_unique<ScenarioRunner>(std::move(*scenario), &input, out,
                                                        window ? window->ScreenshotHook()
                                                               : ScenarioRunner::ScreenshotWriter{});
    }

    engine.Start(options.scene);
    run->commitsSynced_ = engine.store().CommitCount();
    return run;
}

bool GameRun::Step() {
    if (runner_) {
        const auto status = runner_->Advance(*engine_);
        if (status == ScenarioRunner::Status::Failed) {
            exitCode_ = 2;
            return false;
        }
        if (status == ScenarioRunner::Status::Finished) return false;
    }
    if (options_.seconds && Time::timeAsDouble + Time::kTolerance >= *options_.seconds) return false;
    if (window_) {
        if (!window_->PumpEvents()) return false; // the window was closed
        engine_->Frame(window_->NextFrameTime());
    } else {
        engine_->Frame();
    }
    // Where the saves live in a browser's storage, the frame's commit still has to reach it.
    if (const int commits = engine_->store().CommitCount(); commits != commitsSynced_) {
        commitsSynced_ = commits;
        BrowserStorage::ChangesCommitted();
    }
    return true;
}

int GameRun::Finish() {
    if (options_.screenshot) {
        if (!window_) {
            Log::Warning("--screenshot " + options_.screenshot->string() +
                         ": a headless run draws nothing; not written");
        } else if (!window_->Screenshot(*options_.screenshot) && exitCode_ == 0) {
            exitCode_ = 2;
        }
    }
    if (options_.dump) out_ << StateDump::Dump(engine_->store()).dump() << '\n' << std::flush;
    return exitCode_;
}

#ifdef __EMSCRIPTEN__

namespace {

// The page's window on the running game, for its tests and for a person at the browser's
// console: the dump line and the probe of the scenario files, read-only.
const char* PageText(nlohmann::json line) {
    static std::string text;
    text = line.dump();
    return text.c_str();
}

} // namespace

/// The `dump` line of the running game, with the store's commits so far; "null" before it runs.
extern "C" EMSCRIPTEN_KEEPALIVE const char* mowhouse_state() {
    Engine* engine = Engine::Current();
    if (!engine) return PageText(nullptr);
    nlohmann::json line = StateDump::Dump(engine->store());
    line["commits"] = engine->store().CommitCount();
    return PageText(std::move(line));
}

/// The `probe PATH` line for the object at `path`; "null" when there is none.
extern "C" EMSCRIPTEN_KEEPALIVE const char* mowhouse_probe(const char* path) {
    Engine* engine = Engine::Current();
    Scene* scene = engine ? engine->scene() : nullptr;
    SceneObject* object = scene ? scene->FindPath(path) : nullptr;
    return PageText(object ? StateDump::Probe(*object, path) : nlohmann::json(nullptr));
}

#endif

} // namespace platform
