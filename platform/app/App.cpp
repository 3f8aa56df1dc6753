#include "platform/app/App.h"

#include <iostream>
#include <memory>

#include "platform/app/GameRun.h"
#include "platform/app/MainLoop.h"
#include "platform/store/BrowserStorage.h"
#include "platform/store/DataDirectory.h"

namespace platform {

int RunGame(const RunOptions& options, const GameContent& content, std::ostream& out) {
    // Natively everything below runs before this returns. In a browser page the storage is read
    // in first and the page drives the frames, so this returns 0 at once and the run goes on.
    auto exitCode = std::make_shared<int>(0);
    BrowserStorage::Mount(DataDirectory::Resolve(options.dataDir, content.dataFolder),
                          [options, content, &out, exitCode] {
                              std::shared_ptr<GameRun> run = GameRun::Start(options, content, out);
                              if (!run) {
                                  *exitCode = 2;
                                  return;
                              }
                              MainLoop::Run([run] { return run->Step(); },
                                            [run, exitCode]() mutable {
                                                *exitCode = run->Finish();
                                                run.reset();
                                            });
                          });
    return *exitCode;
}

int RunGameMain(int argc, char** argv, const GameContent& content) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = ParseRunOptions(args);
    if (auto* error = std::get_if<std::string>(&parsed)) {
        std::cerr << content.name << ": " << *error << '\n' << RunUsage(content.name);
        return 2;
    }
    const RunOptions& options = std::get<RunOptions>(parsed);
    if (options.help) {
        std::cout << RunUsage(content.name);
        return 0;
    }
    return RunGame(options, content, std::cout);
}

} // namespace platform
