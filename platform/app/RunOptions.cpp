/*
 * Turns the argument list into either a filled RunOptions or the text of the first error met,
 * scanning from left to right and stopping there. A flag just sets its field, while an option with
 * a value takes the following argument and checks it before the scan goes on. Options left out
 * keep the defaults of RunOptions, and a repeated option overwrites the earlier one.
 */
#include "platform/app/RunOptions.h"

#include <charconv>
#include <cmath>

#include "platform/core/Compat.h"

namespace platform {
namespace {

// std::from_chars skips no leading spaces and stops at the first character that does not fit, so
// the ptr == end test is what refuses "12x". By then `out` already holds 12, so a caller must not
// use it after false.
template <typename T> bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, out);
    return error == std::errc{} && ptr == end;
}

} // namespace

// `out` is written only on success, unlike in ParseNumber.
bool ParseFiniteNumber(std::string_view text, double& out) {
    double value = 0;
    if (!compat::ParseDouble(text.data(), text.data() + text.size(), value) || !std::isfinite(value))
        return false;
    out = value;
    return true;
}

std::string RunUsage(std::string_view program) {
    // Aligns the second line under the first option: for a program named "game" the indent is 7 +
    // 4 = 11 spaces.
    const std::string indent(std::string("usage: ").size() + program.size(), ' ');
    return "usage: " + std::string(program) +
           " [--headless] [--data-dir DIR] [--scene N] [--seed N] [--seconds S]\n" + indent +
           " [--scenario FILE] [--dump] [--screenshot FILE] [--size WxH]\n";
}

std::variant<RunOptions, std::string> ParseRunOptions(const std::vector<std::string>& args) {
    RunOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves the loop's own index, so an option may call this once at most. The next argument
        // is taken as it stands, even if it begins with dashes. `arg` still refers to the option's
        // name afterwards, which lets `missing` quote it.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };
        auto missing = [&](const char* what) { return arg + " needs " + what; };

        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--dump") {
            options.dump = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--data-dir") {
            auto v = value();
            if (!v || v->empty()) return missing("a directory");
            options.dataDir = *v;
        } else if (arg == "--scenario") {
            auto v = value();
            if (!v || v->empty()) return missing("a file");
            options.scenario = *v;
        } else if (arg == "--screenshot") {
            auto v = value();
            if (!v || v->empty()) return missing("a file");
            options.screenshot = *v;
        } else if (arg == "--scene") {
            auto v = value();
            // The scene is a signed int, so "-1" parses and needs the range test. The seed is
            // unsigned, and there from_chars itself refuses a minus sign.
            if (!v || !ParseNumber(*v, options.scene) || options.scene < 0)
                return missing("a build index (0, 1, 2 …)");
        } else if (arg == "--seed") {
            auto v = value();
            if (!v || !ParseNumber(*v, options.seed)) return missing("a whole number");
        } else if (arg == "--seconds") {
            auto v = value();
            double seconds = 0;
            if (!v || !ParseFiniteNumber(*v, seconds) || seconds < 0)
                return missing("a finite number of seconds, 0 or more");
            options.seconds = seconds;
        } else if (arg == "--size") {
            auto v = value();
            // "540x960" splits at index 3 into "540" and "960". A missing value also gives npos,
            // and that test comes first so `v` is not dereferenced when empty. "1x2x3" fails
            // because "2x3" is not a whole number.
            const auto x = v ? v->find('x') : std::string::npos;
            if (x == std::string::npos || !ParseNumber(v->substr(0, x), options.width) ||
                !ParseNumber(v->substr(x + 1), options.height) || options.width < 16 || options.height < 16) {
                return missing("a size such as 540x960");
            }
        } else {
            return "unknown option " + arg;
        }
    }
    return options;
}

} // namespace platform
