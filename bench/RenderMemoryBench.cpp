// Figures: peak memory (resident set, KiB) of the game's window run — the garden for three
// seconds of game time under a 540 × 960 window — against a bare SDL2 + OpenGL window of the
// same size that clears and presents as many frames, under the same driver. Each runs in a
// process of its own, so the peaks are the operating system's own accounting; the driver's
// code and heap are in both, and `gameShare_KiB` is what the game adds on top.
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/mowhouse_bench --benchmark_filter=RenderMemory
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/app/Window.h"
#include "platform/core/Log.h"
#include "platform/render/gl/detail/Gl.h"

extern char** environ;

namespace {

constexpr const char* kBareWindow = "MOWHOUSE_BENCH_BARE_WINDOW";

// The bare window, when this program is started again to be it: clears and presents for a few
// seconds, then leaves before the benchmark library ever runs.
const bool bareWindowRun = [] {
    if (!std::getenv(kBareWindow)) return false;
    platform::Log::SetEcho(false);
    auto window = platform::Window::Open({.width = 540, .height = 960, .resizable = false});
    if (!window) std::_Exit(3);
    window->SetSwapInterval(0);
    for (int frame = 0; frame < 180; ++frame) {
        glClearColor(0.3f, 0.6f, 0.3f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        window->Present();
    }
    window.reset();
    std::_Exit(0);
}();

// Runs `argv` with `environment` added and returns its peak resident set in KiB (0 on failure).
long PeakOf(const std::vector<std::string>& argv, const std::vector<std::string>& environment) {
    std::vector<std::string> env = environment;
    for (char** e = environ; *e; ++e)
        env.emplace_back(*e);
    std::vector<char*> args, envs;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const auto& e : env)
        envs.push_back(const_cast<char*>(e.c_str()));
    envs.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, args[0], &quiet, nullptr, args.data(), envs.data());
    posix_spawn_file_actions_destroy(&quiet);
    if (failed) return 0;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return 0;
    return usage.ru_maxrss;
}

void BM_RenderMemoryWindowRunAgainstBareWindow(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        state.SkipWithError("no display to open a window on (run under xvfb-run)");
        return;
    }
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    const std::filesystem::path game = self.parent_path() / "mowhouse";
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("mowhouse-memory-" + std::to_string(::getpid()));
    long bare = 0, run = 0;
    for (auto _ : state) {
        bare = PeakOf({self.string()}, {std::string(kBareWindow) + "=1"});
        std::filesystem::remove_all(data);
        run = PeakOf({game.string(), "--data-dir", data.string(), "--seconds", "3"}, {});
    }
    std::filesystem::remove_all(data);
    if (bare == 0 || run == 0) {
        state.SkipWithError("a child run failed (is build/mowhouse built?)");
        return;
    }
    state.counters["bareWindow_KiB"] = static_cast<double>(bare);
    state.counters["windowRun_KiB"] = static_cast<double>(run);
    state.counters["gameShare_KiB"] = static_cast<double>(run - bare);
}

} // namespace

BENCHMARK(BM_RenderMemoryWindowRunAgainstBareWindow)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
