// The game binary's window runs: --size, --screenshot, the scenario's screenshot command, and
// the headless fallback without a display.

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "GlTestSupport.h"

namespace {

struct GameRun {
    // Stays -1 unless the command exited normally, a value that matches neither of the exit codes
    // the tests expect, 0 and 2.
    int exitCode = -1;
    std::string errors;
};

// Runs the game with `arguments` (a shell fragment), `prefix` in front (an env command).
GameRun RunGame(const std::string& arguments, const std::string& prefix = "") {
    const auto errors = gltest::TempFile("stderr.txt");
    const auto data = gltest::TempFile("data");
    // The binary and the paths are quoted for the shell, while the arguments go in bare so that
    // the shell splits them into options. Callers therefore quote paths within them. Standard
    // output is thrown away and standard error goes to a file, since std::system returns no text.
    const std::string command = prefix + " '" + MOWHOUSE_BINARY + "' --data-dir '" + data.string() + "' " +
                                arguments + " >/dev/null 2>'" + errors.string() + "'";
    const int status = std::system(command.c_str());
    GameRun run;
    // std::system returns a wait status, not an exit code, so the code has to be unpacked, and
    // only after a normal exit.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(errors);
    std::stringstream text;
    text << in.rdbuf();
    run.errors = text.str();
    return run;
}

std::string WriteScenario(const std::string& text) {
    const auto file = gltest::TempFile("scenario.txt");
    // The stream is a temporary, destroyed at the end of this statement. The text is thus flushed
    // and closed before the game opens the file.
    std::ofstream(file) << text;
    return file.string();
}

class WindowRun : public gltest::WindowFixture {};

TEST_F(WindowRun, ScreenshotOfTheLastFrameAtTheAskedSize) {
    const auto shot = gltest::TempFile("last.png");
    const GameRun run = RunGame("--size 300x400 --seconds 0.3 --screenshot '" + shot.string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    // The exit code alone is not enough: a run that logged an error and still returned 0 fails
    // here.
    EXPECT_EQ(run.errors.find("[error]"), std::string::npos) << run.errors;
    const gltest::Png png = gltest::LoadPng(shot);
    EXPECT_EQ(png.width, 300);
    EXPECT_EQ(png.height, 400);
}

TEST_F(WindowRun, TheScenarioTakesScreenshotsBetweenFrames) {
    const auto first = gltest::TempFile("first.png"), second = gltest::TempFile("second.png");
    // No --size is given, so the images must have the default 540 by 960. One dimension is checked
    // on each file, which also shows that both were written.
    const GameRun run = RunGame("--scenario '" +
                                WriteScenario("wait 0.1\nscreenshot " + first.string() +
                                              "\nwait 0.1\nscreenshot " + second.string() + "\nquit\n") +
                                "'");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(gltest::LoadPng(first).width, 540);
    EXPECT_EQ(gltest::LoadPng(second).height, 960);
}

TEST_F(WindowRun, AScreenshotThatCannotBeWrittenNamesThePathAndFailsTheRun) {
    const std::string bad = "/nonexistent-dir/shot.png";
    const struct {
        std::string arguments;
        std::string says;
    } cases[] = {
        {"--seconds 0.1 --screenshot " + bad, "screenshot /nonexistent-dir/shot.png could not be written"},
        {"--scenario '" + WriteScenario("wait 0.1\nscreenshot " + bad + "\n") + "'",
         "could not write " + bad},
    };
    // The same bad path is reached through the option and through the scenario command. Each
    // reports it in its own words, but both must end with exit code 2.
    for (const auto& c : cases) {
        const GameRun run = RunGame(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.arguments << "\n" << run.errors;
        EXPECT_NE(run.errors.find(c.says), std::string::npos) << run.errors;
    }
}

TEST(WindowRunWithoutDisplay, RunsHeadlessAndSaysSo) {
    const auto shot = gltest::TempFile("never.png");
    // The env prefix removes the display variables for the game process only, so this process and
    // later tests keep theirs.
    const GameRun run = RunGame("--seconds 0.2 --screenshot '" + shot.string() + "'",
                                "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_NE(run.errors.find("running headless"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("a headless run draws nothing"), std::string::npos) << run.errors;
    // A screenshot that a headless run skips is not a failure: the exit code stays 0, the log
    // explains it and no file appears.
    EXPECT_FALSE(std::filesystem::exists(shot));
}

} // namespace
