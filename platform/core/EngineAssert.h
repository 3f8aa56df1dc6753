#pragma once
// Assertions for programming errors in calls to the engine: a call the engine cannot carry
// out because its caller broke a rule the engine documents (a layer outside 0..31, an object
// made while no scene is loaded). Content and stored data do not come here: their faults are
// one log line and a safe fallback.
//
// A failed assertion refuses the call at once: it throws AssertionFailure with the rule and
// the caller's source line. Inside a callback, the engine's guard logs that as one error line
// naming the object and the callback and the game goes on without the call; outside one it
// ends the program with the message, as any programming error should in a test run.

#include <stdexcept>
#include <string_view>

#include "platform/core/Compat.h"

namespace platform {

/// What a failed engine assertion throws; `what()` is "File.cpp:LINE: rule".
class AssertionFailure : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// Throws AssertionFailure with `message` and the caller's file and line.
[[noreturn]] void FailAssertion(std::string_view message,
                                compat::source_location where = compat::source_location::current());

/// Refuses the call (see FailAssertion) unless `condition` holds.
inline void Assert(bool condition, std::string_view message,
                   compat::source_location where = compat::source_location::current()) {
    if (!condition) [[unlikely]]
        FailAssertion(message, where);
}

} // namespace platform
