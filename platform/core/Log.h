#pragma once
// The engine's log: one line per call, written to standard error as "[debug] text",
// "[warning] text" or "[error] text", and kept in memory so tests can read what was said.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Debug, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    /// Writes `text` as a debug line.
    static void Debug(std::string_view text);
    /// Writes `text` as a warning line.
    static void Warning(std::string_view text);
    /// Writes `text` as an error line.
    static void Error(std::string_view text);

    /// Every line written since the last `Clear`, oldest first.
    [[nodiscard]] static const std::vector<LogLine>& Lines() noexcept;
    /// True when some kept line at `level` contains `fragment`.
    [[nodiscard]] static bool Contains(std::string_view fragment, LogLevel level) noexcept;
    /// True when some kept line, at any level, contains `fragment`.
    [[nodiscard]] static bool Contains(std::string_view fragment) noexcept;
    /// Number of kept lines at `level`.
    [[nodiscard]] static int Count(LogLevel level) noexcept;
    /// Forgets the kept lines.
    static void Clear() noexcept;
    /// Turns the echo to standard error on or off (tests keep it off to stay quiet); lines are kept either
    /// way.
    static void SetEcho(bool echo) noexcept;
    /// Caps the kept lines; the oldest are dropped past it so a long run does not grow without bound.
    static void SetCapacity(std::size_t lines) noexcept;

private:
    static void Write(LogLevel level, std::string_view text);
};

} // namespace platform
