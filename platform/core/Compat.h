#pragma once
// Compat: the few C++20 library pieces the code uses that the browser build's standard library
// (libc++ 13) lacks — <coroutine>, <source_location>, std::bit_cast, and floating-point
// to_chars/from_chars. With a complete library each name is the standard one; without, it is
// ours, with the same results.

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <type_traits>

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
#endif

#if __has_include(<bit>)
#include <bit>
#endif

#if __has_include(<source_location>)
#include <source_location>
#endif

namespace platform::compat {

#if __has_include(<coroutine>)
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
#else
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
#endif

/// Where a call was written: current() as a default argument names the caller's line. Ours,
/// from the compiler's builtins; source_location below is the library's where it has one.
class BuiltinSourceLocation {
public:
    static constexpr BuiltinSourceLocation current(const char* file = __builtin_FILE(),
                                                   const char* function = __builtin_FUNCTION(),
                                                   unsigned line = __builtin_LINE()) noexcept {
        BuiltinSourceLocation where;
        where.file_ = file;
        where.function_ = function;
        where.line_ = line;
        return where;
    }
    [[nodiscard]] constexpr const char* file_name() const noexcept { return file_; }
    [[nodiscard]] constexpr const char* function_name() const noexcept { return function_; }
    [[nodiscard]] constexpr unsigned line() const noexcept { return line_; }
    [[nodiscard]] constexpr unsigned column() const noexcept { return 0; }

private:
    const char* file_ = "";
    const char* function_ = "";
    unsigned line_ = 0;
};

#if __has_include(<source_location>)
using std::source_location;
#else
using source_location = BuiltinSourceLocation;
#endif

/// The bits of `from` read as a `To` of the same size.
template <typename To, typename From>
requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>)
    [[nodiscard]] constexpr To BitCast(const From& from) noexcept {
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<To>(from);
#else
    return __builtin_bit_cast(To, from);
#endif
}

/// Writes the shortest text that reads back as exactly `value` (as std::to_chars does) into
/// [first, last); returns the end of the text. 32 characters always suffice.
char* ShortestFloatText(char* first, char* last, float value) noexcept;

/// Reads a decimal floating-point number filling all of [first, last) as std::from_chars does
/// (no leading blanks, no '+', no hexadecimal); false when the text is not one.
bool ParseDouble(const char* first, const char* last, double& out) noexcept;

/// Our own ShortestFloatText and ParseDouble, which those are where the library has no
/// floating-point to_chars; built everywhere so that native tests hold them to the library's.
char* PortableShortestFloatText(char* first, char* last, float value) noexcept;
bool PortableParseDouble(const char* first, const char* last, double& out) noexcept;

} // namespace platform::compat
