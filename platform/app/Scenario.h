#pragma once
// Scenario: a script of what a player (or a test) does, one command a line, '#' starts a
// comment (but "#2" inside a path names child 2). The whole file is checked before the run starts, so a typo
// fails at once.
//
//   wait S            run S seconds of game time
//   press X Y         the primary pointer goes down at (X, Y), 0..1 from the top left
//   move X Y          the held pointer moves
//   release           the pointer goes up
//   walkto PATH X Z   hold the pointer and steer it, frame by frame, toward where the point
//                     (X, 0, Z) shows on screen until the object at PATH stands within 0.35
//                     of it (on the ground), then release; fails past 30 s of game time
//   key NAME          a key is pressed this frame and released the next
//   click PATH        tap the UI button at PATH as a finger would
//   raise EVENT       raise one of the game's events by name
//   probe PATH        print a JSON line describing the object at PATH
//   dump              print a JSON line with the scene, frame, time and every preference
//   pref KEY TYPE V   write preference KEY now, TYPE int, float or string (a save to start from)
//   screenshot FILE   write a PNG of the frame (window runs)
//   quit              stop

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

struct ScenarioCommand {
    enum class Kind {
        Wait,
        Press,
        Move,
        Release,
        WalkTo,
        Key,
        Click,
        Raise,
        Probe,
        Dump,
        Pref,
        Screenshot,
        Quit
    };
    Kind kind;
    int line = 0;
    double number = 0;    // wait seconds
    float x = 0, y = 0;   // press, move; walkto: the target's world x and z
    std::string argument; // key name, path, event, file; the preference's key; walkto's walker
    std::string value;    // pref: the value as written
    enum class PrefType { Int, Float, String } prefType = PrefType::Int;
};

struct Scenario {
    std::string source; // file name, for error lines
    std::vector<ScenarioCommand> commands;
};

/// Parses scenario text; an error names the source and line ("walk.txt:3: unknown command 'jump'").
[[nodiscard]] std::variant<Scenario, std::string> ParseScenario(std::string_view text, std::string source);
/// Reads and parses a scenario file.
[[nodiscard]] std::variant<Scenario, std::string> LoadScenario(const std::filesystem::path& file);

} // namespace platform
