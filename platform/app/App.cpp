#include "platform/app/App.h"

#include <iostream>

#include "platform/app/Engine.h"
#include "platform/app/Scenario.h"
#include "platform/app/ScenarioRunner.h"
#include "platform/app/StateDump.h"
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

    if (!options.headless) {
        // The window back end is not part of this build yet; say so and carry on headless.
        Log::Warning("no window back end in this build: running headless");
    }

    EngineSettings settings;
    settings.dataDir = DataDirectory::Resolve(options.dataDir);
    settings.seed = options.seed;
    Engine engine(settings);
    auto& input = engine.AddModule(std::make_unique<InputSystem>());
    input.SetScreenSize(static_cast<float>(options.width), static_cast<float>(options.height));
    if (content.addScenes) content.addScenes(engine.scenes());
    if (content.registerEvents) content.registerEvents();
    if (options.scene >= engine.scenes().count()) {
        Log::Error("--scene " + std::to_string(options.scene) + ": the build has " +
                   std::to_string(engine.scenes().count()) + " scenes");
        return 2;
    }

    std::optional<ScenarioRunner> runner;
    if (scenario) runner.emplace(std::move(*scenario), input.ScenarioHooks(), out);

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
        if (options.seconds && Time::timeAsDouble + 1e-9 >= *options.seconds) break;
        engine.Frame();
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
