// Figures: peak memory (resident set, KiB) of the game's window run — the garden for three
// seconds of game time under a 540 × 960 window — against a bare SDL2 + OpenGL window of the
// same size that clears and presents as many frames, under the same driver. Each runs in a
// process of its own, so the peaks are the operating system's own accounting; the driver's
// code and heap are in both, and `gameShare_KiB` is what the game adds on top.
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/mowhouse_bench --benchmark_filter=RenderMemory
// Measured (llvmpipe): bare window 75.9 MB, window run 146.0 MB, the game's share 70.1 MB; 74 MB
// while each frame was still drawn off screen and copied in.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/app/Window.h"
#include "platform/core/Log.h"
#include "platform/render/gl/detail/Gl.h"

extern char** environ;

namespace {

constexpr const char* kBareWindow = "MOWHOUSE_BENCH_BARE_WINDOW";
constexpr const char* kMeasure = "MOWHOUSE_BENCH_PEAK_OF";

// The bare window, when this program is started again to be it: clears and presents for a few
// seconds, then leaves before the benchmark library ever runs.
const bool bareWindowRun = [] {
    // Not while this is the launcher of the bare window (below), which comes first.
    if (!std::getenv(kBareWindow) || std::getenv(kMeasure)) return false;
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

// A process started from this large one inherits its peak: Linux counts the high-water mark of
// the memory the child shared with it until exec, so the child's own peak reads as at least the
// benchmark's. This program, started again as a small launcher (which keeps no such mark from
// its fresh image), forks the measured run, waits for it and writes its peak in KiB to standard
// output: the figure is then the run's alone.
const bool launcherRun = [] {
    const char* argv0 = std::getenv(kMeasure);
    if (!argv0) return false;
    std::vector<char*> args;
    static std::vector<std::string> words;
    for (const char* p = argv0;;) {
        const char* end = std::strchr(p, '\x1f');
        words.emplace_back(p, end ? end : p + std::strlen(p));
        if (!end) break;
        p = end + 1;
    }
    for (auto& w : words)
        args.push_back(w.data());
    args.push_back(nullptr);
    ::unsetenv(kMeasure);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, 1);
        ::dup2(quiet, 2);
        ::execv(args[0], args.data());
        std::_Exit(127);
    }
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::_Exit(1);
    std::printf("%ld\n", usage.ru_maxrss);
    std::fflush(stdout);
    std::_Exit(0);
}();

// Runs `argv` with `environment` added and returns its peak resident set in KiB (0 on failure).
long PeakOf(const std::vector<std::string>& argv, const std::vector<std::string>& environment) {
    std::string joined;
    for (const auto& a : argv)
        joined += (joined.empty() ? "" : "\x1f") + a;
    std::vector<std::string> env = environment;
    env.push_back(std::string(kMeasure) + "=" + joined);
    for (char** e = environ; *e; ++e)
        env.emplace_back(*e);
    std::vector<char*> envs;
    for (const auto& e : env)
        envs.push_back(const_cast<char*>(e.c_str()));
    envs.push_back(nullptr);
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    const std::string selfName = self.string();
    char* args[] = {const_cast<char*>(selfName.c_str()), nullptr};
    int out[2];
    if (::pipe(out) != 0) return 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, args[0], &actions, nullptr, args, envs.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string text;
    char buffer[64];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    ::close(out[0]);
    if (failed) return 0;
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return 0;
    return std::atol(text.c_str());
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
