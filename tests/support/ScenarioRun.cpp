#include "tests/support/ScenarioRun.h"

#include <fstream>
#include <sstream>
#include <unistd.h>

#include "platform/app/ScenarioRunner.h"
#include "platform/core/Log.h"

namespace testsupport {
namespace {

// ctest runs tests in processes of their own, side by side; the pid and a count keep their
// files apart.
std::filesystem::path TempPath(const char* what) {
    static int count = 0;
    return std::filesystem::temp_directory_path() /
           ("mowhouse-test-" + std::to_string(::getpid()) + "-" + std::to_string(++count) + "-" + what);
}

} // namespace

std::vector<nlohmann::json> ScenarioRun::Lines() const {
    std::vector<nlohmann::json> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

ScenarioRun RunScenarioFile(const platform::GameContent& content, const std::filesystem::path& file,
                            platform::RunOptions options) {
    platform::Log::SetEcho(false);
    platform::Log::Clear();
    options.headless = true;
    options.scenario = file;
    const bool scratch = !options.dataDir;
    if (scratch) options.dataDir = TempPath("data");
    std::ostringstream out;
    ScenarioRun run;
    run.exitCode = platform::RunGame(options, content, out);
    run.output = out.str();
    if (scratch) std::filesystem::remove_all(*options.dataDir);
    // The names a run registered for `raise` would otherwise reach into the next test.
    platform::ScenarioRunner::ClearEvents();
    return run;
}

ScenarioRun RunScenario(const platform::GameContent& content, const std::string& scenario,
                        platform::RunOptions options) {
    const auto file = TempPath("scenario.txt");
    std::ofstream(file) << scenario;
    ScenarioRun run = RunScenarioFile(content, file, std::move(options));
    std::filesystem::remove(file);
    return run;
}

} // namespace testsupport
