#include "platform/app/App.h"

#include <iostream>

#include "platform/app/Engine.h"
#include "platform/app/Scenario.h"
#include "platform/app/ScenarioRunner.h"
#include "platform/app/StandardModules.h"
#include "platform/app/StateDump.h"
#include "platform/app/WindowRunner.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/store/DataDirectory.h"
#include "platform/store/PreferenceStore.h"

namespace platform {

int RunGame(const RunOptions& options, const GameContent& content, std::ostream& out) {
    std::optional<Scenario> scenario;
    if (options.scenario) {
        auto loaded = LoadScenario(*options.scenario);
        if (auto* error = std::get_if<std::string>(&loaded)) {
            Log::Error(*error);
            return 2;
        }
        scenario = std::move(std::get<Scenario>(loaded));
    }

    // A window unless asked for none; without a display or a GL context it says why and the
    // run carries on headless. Declared before the engine so that it outlives it.
    std::unique_ptr<WindowRunner> window;
    if (!options.headless) window = WindowRunner::Open(options);

    EngineSettings settings;
    settings.dataDir = DataDirectory::Resolve(options.dataDir);
    settings.seed = options.seed;
    Engine engine(settings);
    auto& input = AddStandardModules(engine, window ? window->TakeBackend() : nullptr).input;
    input.SetScreenSize(static_cast<float>(options.width), static_cast<float>(options.height));
    if (window) window->Install(engine);
    if (content.addScenes) content.addScenes(engine.scenes());
    if (content.registerEvents) content.registerEvents();
    if (options.scene >= engine.scenes().count()) {
        Log::Error("--scene " + std::to_string(options.scene) + ": the build has " +
                   std::to_string(engine.scenes().count()) + " scenes");
        return 2;
    }

    std::optional<ScenarioRunner> runner;
    if (scenario) {
        runner.emplace(std::move(*scenario), &input, out,
                       window ? window->ScreenshotHook() : ScenarioRunner::ScreenshotWriter{});
    }

    engine.Start(options.scene);
    int exitCode = 0;
    while (true) {
        if (runner) {
            const auto status = runner->Advance(engine);
            if (status == ScenarioRunner::Status::Failed) {
                exitCode = 2;
                break;
            }
            if (status == ScenarioRunner::Status::Finished) break;
        }
        if (options.seconds && Time::timeAsDouble + Time::kTolerance >= *options.seconds) break;
        if (window) {
            if (!window->PumpEvents()) break; // the window was closed
            engine.Frame(window->NextFrameTime());
        } else {
            engine.Frame();
        }
    }
    if (options.screenshot) {
        if (!window) {
            Log::Warning("--screenshot " + options.screenshot->string() +
                         ": a headless run draws nothing; not written");
        } else if (!window->Screenshot(*options.screenshot) && exitCode == 0) {
            exitCode = 2;
        }
    }
    if (options.dump) out << StateDump::Dump(engine.store()).dump() << '\n' << std::flush;
    return exitCode;
}

int RunGameMain(int argc, char** argv, const GameContent& content) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = ParseRunOptions(args);
    if (auto* error = std::get_if<std::string>(&parsed)) {
        std::cerr << "mowhouse: " << *error << '\n' << RunUsage();
        return 2;
    }
    const RunOptions& options = std::get<RunOptions>(parsed);
    if (options.help) {
        std::cout << RunUsage();
        return 0;
    }
    return RunGame(options, content, std::cout);
}

} // namespace platform
