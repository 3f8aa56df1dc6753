/*
 * Keeps one process-wide list of log lines and echoes each to standard error when echo is on. The
 * level methods all go through Write, which trims the list before adding, and the queries scan
 * what is left.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace platform {
namespace {

struct LogState {
    std::vector<LogLine> lines;
    std::size_t capacity = 100000;
    bool echo = true;
};

// Built on first use, so logging works even during the start-up of other static objects.
LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return "[debug] ";
    case LogLevel::Warning:
        return "[warning] ";
    case LogLevel::Error:
        return "[error] ";
    }
    return "";
}

} // namespace

void Log::Debug(std::string_view text) { Write(LogLevel::Debug, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    auto& state = State();
    if (state.echo) {
        // The explicit length is needed because a string_view need not end in a null character.
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    }
    if (state.lines.size() >= state.capacity) {
        // Drop the older half at once so trimming stays cheap per line.
        state.lines.erase(state.lines.begin(), state.lines.begin() + static_cast<long>(state.capacity / 2));
    }
    state.lines.push_back({level, std::string(text)});
}

// This is the live list, so later writes or Clear change it and can invalidate references to its
// lines.
const std::vector<LogLine>& Log::Lines() noexcept { return State().lines; }

bool Log::Contains(std::string_view fragment, LogLevel level) noexcept {
    for (const auto& line : State().lines) {
        if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

bool Log::Contains(std::string_view fragment) noexcept {
    for (const auto& line : State().lines) {
        if (line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

int Log::Count(LogLevel level) noexcept {
    int count = 0;
    for (const auto& line : State().lines)
        count += line.level == level ? 1 : 0;
    return count;
}

void Log::Clear() noexcept { State().lines.clear(); }
void Log::SetEcho(bool echo) noexcept { State().echo = echo; }
// With a capacity of 1, half would be zero and trimming would drop nothing, hence the minimum of
// 2.
void Log::SetCapacity(std::size_t lines) noexcept { State().capacity = lines < 2 ? 2 : lines; }

} // namespace platform
