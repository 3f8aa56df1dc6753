/*
 * Checks the scenario script parser, the runner that plays its commands against a game, and the
 * seconds option of the command line. Parser tests compare commands or exact error texts, while
 * runner tests build a small scene, run a script through it and judge the exit code, the JSON
 * lines written and the log. The log is shared by the whole process, so a test that counts or
 * searches its entries clears it before the run. Two builds serve the runner: one with a parent
 * and child to probe, one with a camera and a walker that follows the pointer.
 */
#include <gtest/gtest.h>

#include "platform/app/App.h"
#include "platform/app/RunOptions.h"
#include "platform/app/Scenario.h"
#include "platform/app/ScenarioRunner.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneList.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "tests/support/ScenarioRun.h"

using namespace platform;

TEST(Scenario, ParsesCommandsAndSkipsComments) {
    auto parsed = ParseScenario(
        "# start\nwait 3\n\nprobe Canvas/Upgrade Panel/#2  # tail\nraise OnSceneEnd\ndump\nquit\n",
        "walk.txt");
    ASSERT_TRUE(std::holds_alternative<Scenario>(parsed)) << std::get<std::string>(parsed);
    const auto& commands = std::get<Scenario>(parsed).commands;
    // The comment line and the blank line yield no command, which leaves wait, probe, raise, dump
    // and quit.
    ASSERT_EQ(commands.size(), 5u);
    EXPECT_EQ(commands[0].number, 3.0);
    // The spaces and the '#' inside the path belong to the argument; the '# tail' and the spaces
    // before it do not.
    EXPECT_EQ(commands[1].argument, "Canvas/Upgrade Panel/#2");
    EXPECT_EQ(commands[1].line, 4);
    EXPECT_EQ(commands[2].argument, "OnSceneEnd");
}

TEST(Scenario, RejectsBadLinesWithTheirNumber) {
    // Each pair holds a script and the whole message expected for it. The name handed to the
    // parser becomes the prefix, followed by the number of the bad line, so a fault after one good
    // line reads walk.txt:2.
    const std::pair<const char*, const char*> cases[] = {
        {"wait 1\njump 3\n", "walk.txt:2: unknown command 'jump'"},
        {"wait\n", "walk.txt:1: wait needs a finite number of seconds, 0 or more"},
        {"wait -1\n", "walk.txt:1: wait needs a finite number of seconds, 0 or more"},
        // A wait that never ends and a pointer at NaN would hang the run or lose the character.
        {"wait nan\n", "walk.txt:1: wait needs a finite number of seconds, 0 or more"},
        {"wait 1\nwait inf\n", "walk.txt:2: wait needs a finite number of seconds, 0 or more"},
        {"wait 1e999\n", "walk.txt:1: wait needs a finite number of seconds, 0 or more"},
        {"press 0.5\n", "walk.txt:1: press needs X Y between 0 and 1"},
        {"press 0.5 1.5\n", "walk.txt:1: press needs X Y between 0 and 1"},
        {"move nan 0.5\n", "walk.txt:1: move needs X Y between 0 and 1"},
        {"press 0.5 -inf\n", "walk.txt:1: press needs X Y between 0 and 1"},
        {"probe\n", "walk.txt:1: probe needs an argument"},
        {"dump now\n", "walk.txt:1: dump takes no argument"},
        {"pref TotalCoin 5\n", "walk.txt:1: pref needs KEY int|float|string VALUE"},
        {"pref TotalCoin money 5\n", "walk.txt:1: pref needs KEY int|float|string VALUE"},
        {"pref TotalCoin int 99999999999\n",
         "walk.txt:1: pref TotalCoin: '99999999999' is not a 32-bit integer"},
        {"pref TotalCoin int 12x\n", "walk.txt:1: pref TotalCoin: '12x' is not a 32-bit integer"},
        {"pref CharacterSpeed float nan\n", "walk.txt:1: pref CharacterSpeed: 'nan' is not a finite number"},
        {"walkto Character 1\n",
         "walk.txt:1: walkto needs PATH X Z (a path without spaces and two finite numbers)"},
        {"walkto Character 1 nan\n",
         "walk.txt:1: walkto needs PATH X Z (a path without spaces and two finite numbers)"},
    };
    // The result holds either a scenario or an error text, so one bad line must cost the whole
    // script. Messages are compared in full, and rewording one in the parser means changing it
    // here too.
    for (auto [text, error] : cases) {
        auto parsed = ParseScenario(text, "walk.txt");
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << text;
        EXPECT_EQ(std::get<std::string>(parsed), error);
    }
}

namespace {

struct Marker : Component {};

GameContent TinyBuild() {
    return {.addScenes =
                [](SceneList& list) {
                    list.Add("Only", [](Scene& scene) {
                        auto& root = scene.CreateObject("Root");
                        // The only child of Root, so 'Root/#0' names it. Three different
                        // coordinates would show up any mix-up of axes in the probe's output.
                        root.AddChild("Child").transform().SetLocalPosition({1, 2, 3});
                    });
                },
            .registerEvents = [] { ScenarioRunner::RegisterEvent("Ping", [] { Log::Debug("pong"); }); }};
}

// Hands back the exit code and replaces the caller's output with what this run wrote, on failure
// as well, so a test can check that nothing was written.
int RunScenario(const std::string& text, std::string& output) {
    const auto run = testsupport::RunScenario(TinyBuild(), text);
    output = run.output;
    return run.exitCode;
}

} // namespace

TEST(ScenarioRunner, ProbesRaisesAndDumps) {
    Log::SetEcho(false);
    Log::Clear();
    std::string output;
    EXPECT_EQ(RunScenario("wait 0.5\nraise Ping\nprobe Root/#0\ndump\n", output), 0);
    EXPECT_TRUE(Log::Contains("pong", LogLevel::Debug));
    // The expected text stops before the closing brace, so the line may carry further keys after
    // the probe's path.
    EXPECT_NE(output.find(R"({"active":true,"children":0,"position":[1.0,2.0,3.0],"probe":"Root/#0")"),
              std::string::npos)
        << output;
    // Waiting 0.5 s at 60 frames a second puts the dump at frame 30, so this also pins the
    // simulated frame rate.
    EXPECT_NE(output.find(R"("frame":30)"), std::string::npos) << output;
}

TEST(ScenarioRunner, PrefWritesTheStoreWithItsType) {
    Log::SetEcho(false);
    std::string output;
    // The string value runs to the end of its line, spaces included. The dump then tells the types
    // apart: 20000 is bare, 'Not yet' is quoted, and 8.5 has an exact float form, so its text is
    // certain.
    ASSERT_EQ(RunScenario("pref TotalCoin int 20000\npref CharacterSpeed float 8.5\n"
                          "pref FirstDiamond string Not yet\ndump\n",
                          output),
              0);
    EXPECT_NE(output.find(R"("CharacterSpeed":8.5)"), std::string::npos) << output;
    EXPECT_NE(output.find(R"("FirstDiamond":"Not yet")"), std::string::npos) << output;
    EXPECT_NE(output.find(R"("TotalCoin":20000)"), std::string::npos) << output;
}

TEST(ScenarioRunner, MissingPathOrEventStopsWithExitCode2) {
    Log::SetEcho(false);
    // 18446744073709551616 is 2 to the 64th: squeezed into 64 bits it would wrap to 0 and name a
    // child that exists, so the run would wrongly go on.
    for (const char* text :
         {"wait 0.1\nprobe Root/Nowhere\ndump\n", "raise NoSuchEvent\n",
          // child numbers too large for any integer name nothing, like any other
          "wait 0.1\nprobe #99999999999999999999999\ndump\n",
          "wait 0.1\nprobe Root/#18446744073709551616\ndump\n", "click #18446744073709551616/#0\ndump\n"}) {
        // Cleared for each script, since the check below wants exactly one error from this run
        // alone.
        Log::Clear();
        std::string output;
        EXPECT_EQ(RunScenario(text, output), 2) << text;
        EXPECT_EQ(Log::Count(LogLevel::Error), 1) << text;
        EXPECT_TRUE(output.empty()) << "nothing after the failing line runs: " << output;
    }
}

TEST(ScenarioRunner, AFailedProbeSaysWhichSegmentNamedNothing) {
    Log::SetEcho(false);
    Log::Clear();
    std::string output;
    ASSERT_EQ(RunScenario("wait 0.1\nprobe Root/#99999999999999999999999\n", output), 2);
    // The leading 2 is the script line. The segment is quoted as written, not as a parsed number,
    // because no integer type could hold it.
    EXPECT_TRUE(Log::Contains("2: no object at 'Root/#99999999999999999999999': "
                              "'#99999999999999999999999' is past the last child of 'Root' (there are 1)",
                              LogLevel::Error))
        << Log::Lines().back().text;
}

namespace {

// Walks like a character on a floating stick: the drag from where the finger landed is the
// direction, screen up being +z under the camera that looks straight down.
struct StickWalker : Component {
    // Set on the frame the finger lands and kept while it is held; directions are measured from
    // here, not from the previous frame.
    Vector2 anchor{};
    void Update() override {
        if (Input::GetPointerDown()) {
            anchor = Input::pointerPosition();
        }
        if (!Input::GetPointer()) return;
        const Vector2 drag = Input::pointerPosition() - anchor;
        // On the landing frame the drag is zero, and normalizing a zero vector would put NaN into
        // the position.
        if (glm::length(drag) < 1) return;
        // Six units a second however long the drag is, which makes 0.1 units a frame at 60 frames
        // a second.
        const Vector2 way = glm::normalize(drag) * (6 * Time::deltaTime);
        // Pointer y grows downwards, so it is negated: a drag of (0, -10) walks towards +z.
        transform().SetPosition(transform().position() + Vector3{way.x, 0, -way.y});
    }
};

GameContent WalkBuild() {
    return {.addScenes =
                [](SceneList& list) {
                    list.Add("Yard", [](Scene& scene) {
                        auto& eye = scene.CreateObject("Eye");
                        eye.SetTag("MainCamera");
                        eye.transform().SetPosition({0, 20, 0});
                        // The view runs straight down the y axis, so y cannot serve as the up
                        // vector; giving +z instead is also what makes screen up mean +z.
                        eye.transform().LookAt({0, 0, 0}, {0, 0, 1});
                        eye.AddComponent<Camera>();
                        scene.CreateObject("Walker").AddComponent<StickWalker>();
                    });
                },
            .registerEvents = {}};
}

} // namespace

TEST(ScenarioRunner, WalktoSteersTheStickUntilTheWalkerArrivesThenLetsGo) {
    Log::SetEcho(false);
    Log::Clear();
    // Two legs: the second starts from where the first stopped, and the probe after them runs
    // only once the walker has arrived.
    const auto run = testsupport::RunScenario(WalkBuild(), "wait 0.1\nwalkto Walker 3 4\nwalkto Walker -2 4\n"
                                                           "probe Walker\nwait 0.5\nprobe Walker\n");
    ASSERT_EQ(run.exitCode, 0) << (Log::Lines().empty() ? "" : Log::Lines().back().text);
    const auto lines = run.Lines();
    // Only the two probes write a line; the walks and waits write none.
    ASSERT_EQ(lines.size(), 2u);
    const auto at = lines[0]["position"];
    // The walker halts near its target, not exactly on it, hence the tolerance. Elements 0 and 2
    // are x and z, the two numbers walkto takes.
    EXPECT_NEAR(at[0].get<float>(), -2, 0.35f);
    EXPECT_NEAR(at[2].get<float>(), 4, 0.35f);
    // Exact equality is meant: a finger still held for the 0.5 s between the probes would have
    // carried the walker about 3 units.
    EXPECT_EQ(lines[1]["position"], at) << "the finger is lifted on arrival, so the walker stops";
}

TEST(ScenarioRunner, AWalkThatCannotArriveFailsNamingWhereTheWalkerStands) {
    Log::SetEcho(false);
    Log::Clear();
    // Nothing walks the eye, so it never gets there.
    const auto run = testsupport::RunScenario(WalkBuild(), "walkto Eye 5 5\ndump\n");
    // The eye has no StickWalker, so the drag does not move it and the walk runs out of its 30
    // simulated seconds. The dump that follows must not run.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.output.empty());
    EXPECT_TRUE(Log::Contains(
        "1: walkto: 'Eye' did not reach (5.00, 5.00) in 30.00 s; it stands at (0.00, 0.00)", LogLevel::Error))
        << (Log::Lines().empty() ? "" : Log::Lines().back().text);
}

TEST(RunOptions, RefusesSecondsThatNeverEndARun) {
    // 1e999 is too large for a double and 'ten' is no number at all; both must get the same
    // message as a negative or endless time.
    for (const char* seconds : {"nan", "inf", "-inf", "-1", "1e999", "ten"}) {
        auto parsed = ParseRunOptions({"--headless", "--seconds", seconds});
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << seconds;
        EXPECT_EQ(std::get<std::string>(parsed), "--seconds needs a finite number of seconds, 0 or more");
    }
    auto parsed = ParseRunOptions({"--seconds", "2.5"});
    ASSERT_TRUE(std::holds_alternative<RunOptions>(parsed));
    EXPECT_EQ(std::get<RunOptions>(parsed).seconds, 2.5);
}
