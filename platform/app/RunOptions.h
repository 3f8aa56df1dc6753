#pragma once
// RunOptions: what the command line asks of a run.
//
//   PROGRAM [--headless] [--data-dir DIR] [--scene N] [--seed N] [--seconds S]
//           [--scenario FILE] [--dump] [--screenshot FILE] [--size WxH]

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

struct RunOptions {
    bool headless = false;
    std::optional<std::filesystem::path> dataDir;
    int scene = 0;
    std::uint32_t seed = 0;
    std::optional<double> seconds;
    std::optional<std::filesystem::path> scenario;
    bool dump = false;
    std::optional<std::filesystem::path> screenshot;
    int width = 540;
    int height = 960;
    bool help = false;
};

/// Parses the arguments after the program name; an error is one sentence naming the argument.
[[nodiscard]] std::variant<RunOptions, std::string> ParseRunOptions(const std::vector<std::string>& args);

/// Reads all of `text` as a finite decimal number; "nan", "inf" and values beyond a double's
/// range are refused, as a run or a wait that never ends would be. The command line and
/// scenario files share it.
[[nodiscard]] bool ParseFiniteNumber(std::string_view text, double& out);

/// The usage text printed for --help and after a bad argument, for the program named `program`.
[[nodiscard]] std::string RunUsage(std::string_view program);

} // namespace platform
