/*
 * Reads scenario text line by line and turns each line that still has words after comment removal
 * into one ScenarioCommand, in file order. The first bad line ends the parse with a "source:line:
 * reason" text, so a caller gets either the complete list or an error. Commands with fixed
 * arguments are checked word by word, while those whose argument may hold spaces go back to the
 * raw line. Numeric preference values are checked here but stored as text, to be converted when
 * the command runs.
 */
#include "platform/app/Scenario.h"

#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>

#include "platform/app/RunOptions.h"

namespace platform {
namespace {

// Runs of blanks collapse and a trailing carriage return vanishes here, so the words serve for
// counting and matching but cannot rebuild an argument with its original spacing.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// '#' starts a comment, except where it names a child: "Root/#2", "probe #0/Door".
void StripComment(std::string& line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '#') continue;
        // A '#' stays when a digit follows and something other than blanks stands before it.
        // "probe Root/#2 # door" keeps the first and is cut at the second. "#2 later" at the start
        // of a line is a comment, but in "wait 1 #2 later" the tail stays and the argument count
        // refuses the line.
        const bool namesChild = i + 1 < line.size() &&
                                std::isdigit(static_cast<unsigned char>(line[i + 1])) &&
                                line.find_first_not_of(" \t") != i;
        if (!namesChild) {
            line.erase(i);
            return;
        }
    }
}

} // namespace

std::variant<Scenario, std::string> ParseScenario(std::string_view text, std::string source) {
    using Kind = ScenarioCommand::Kind;
    Scenario scenario{source, {}};
    std::istringstream in{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before blank and comment lines are skipped, so the number matches the line in
        // the file, starting from 1.
        ++number;
        StripComment(line);
        const auto words = Words(line);
        if (words.empty()) continue;
        auto fail = [&](const std::string& why) {
            return source + ":" + std::to_string(number) + ": " + why;
        };
        const std::string& name = words[0];
        ScenarioCommand command;
        // `kind` has no default in the struct, so it gets a defined value here; each branch that
        // accepts a line sets it again.
        command.kind = Kind::Quit;
        command.line = number;
        // `count` leaves out the command name. It must be tested before words[1] and later words
        // are read.
        auto expect = [&](std::size_t count) { return words.size() == count + 1; };

        if (name == "wait") {
            if (!expect(1) || !ParseFiniteNumber(words[1], command.number) || command.number < 0) {
                return fail("wait needs a finite number of seconds, 0 or more");
            }
            command.kind = Kind::Wait;
        } else if (name == "press" || name == "move") {
            double x = 0, y = 0;
            // The range is checked on the doubles, before they are narrowed to float. Both ends, 0
            // and 1, are allowed.
            if (!expect(2) || !ParseFiniteNumber(words[1], x) || !ParseFiniteNumber(words[2], y) || x < 0 ||
                x > 1 || y < 0 || y > 1) {
                return fail(name + " needs X Y between 0 and 1");
            }
            command.kind = name == "press" ? Kind::Press : Kind::Move;
            command.x = static_cast<float>(x);
            command.y = static_cast<float>(y);
        } else if (name == "walkto") {
            double x = 0, z = 0;
            if (!expect(3) || !ParseFiniteNumber(words[2], x) || !ParseFiniteNumber(words[3], z)) {
                return fail("walkto needs PATH X Z (a path without spaces and two finite numbers)");
            }
            command.kind = Kind::WalkTo;
            command.argument = words[1];
            command.x = static_cast<float>(x);
            command.y = static_cast<float>(z);
        } else if (name == "release" || name == "dump" || name == "quit") {
            if (!expect(0)) return fail(name + " takes no argument");
            command.kind = name == "release" ? Kind::Release : name == "dump" ? Kind::Dump : Kind::Quit;
        } else if (name == "key" || name == "click" || name == "raise" || name == "probe" ||
                   name == "screenshot") {
            // A path may hold spaces ("Canvas/Upgrade Panel"); everything after the command is the argument.
            const auto start = line.find(name) + name.size();
            std::string argument = line.substr(start);
            // If nothing but blanks is left, find_first_not_of gives npos and the whole text is
            // erased. The next line then computes npos + 1 = 0, which is harmless on an empty
            // string, and the empty test reports the line.
            argument.erase(0, argument.find_first_not_of(" \t"));
            // The carriage return is trimmed too, because LoadScenario reads in binary mode and
            // leaves it on lines that end in CR LF.
            argument.erase(argument.find_last_not_of(" \t\r") + 1);
            if (argument.empty()) return fail(name + " needs an argument");
            command.argument = argument;
            command.kind = name == "key"     ? Kind::Key
                           : name == "click" ? Kind::Click
                           : name == "raise" ? Kind::Raise
                           : name == "probe" ? Kind::Probe
                                             : Kind::Screenshot;
        } else if (name == "pref") {
            // The value is the rest of the line after the type, so a string may hold spaces.
            const char* usage = "pref needs KEY int|float|string VALUE";
            if (words.size() < 4) return fail(usage);
            // Each search starts behind the word before it, so equal words are not confused. In
            // "pref int int 5" the key is found at 5 and ends at 8, the type is found at 9, and
            // the value starts at 12 as " 5", trimmed to "5".
            const auto typeAt =
                line.find(words[2], line.find(words[1], line.find(name) + name.size()) + words[1].size());
            std::string value = line.substr(typeAt + words[2].size());
            value.erase(0, value.find_first_not_of(" \t"));
            value.erase(value.find_last_not_of(" \t\r") + 1);
            using Type = ScenarioCommand::PrefType;
            if (words[2] == "int") {
                int parsed = 0;
                // Serves as a check alone, since the command keeps the text. A number outside the
                // range of int gives an error code, and "5 6" fails because parsing stops at the
                // space.
                const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
                if (error != std::errc{} || end != value.data() + value.size())
                    return fail("pref " + words[1] + ": '" + value + "' is not a 32-bit integer");
                command.prefType = Type::Int;
            } else if (words[2] == "float") {
                double parsed = 0;
                if (!ParseFiniteNumber(value, parsed))
                    return fail("pref " + words[1] + ": '" + value + "' is not a finite number");
                command.prefType = Type::Float;
            } else if (words[2] == "string") {
                command.prefType = Type::String;
            } else {
                return fail(usage);
            }
            command.kind = Kind::Pref;
            command.argument = words[1];
            command.value = value;
        } else {
            return fail("unknown command '" + name + "'");
        }
        scenario.commands.push_back(std::move(command));
    }
    return scenario;
}

// An empty file is not an error: it gives a scenario without commands.
std::variant<Scenario, std::string> LoadScenario(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return "cannot read scenario file " + file.string();
    std::ostringstream text;
    text << in.rdbuf();
    // Passing the bare file name keeps error lines short, as in "walk.txt:3", whatever directory
    // the file came from.
    return ParseScenario(text.str(), file.filename().string());
}

} // namespace platform
