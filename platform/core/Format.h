#pragma once
// Number texts. The designers wrote their number patterns in the usual format-string notation, and the
// game shows exactly the texts those patterns give for single-precision values:
//   - custom patterns ("0.#", "0.00", "#,0") and fixed patterns ("F0", "F2") first round the float to
//     7 significant digits, then to the pattern's decimals, halves away from zero;
//   - the general format prints at most 7 significant digits without trailing zeros;
//   - "D3" pads an integer with zeros;
//   - a dot is the decimal separator and a comma the group separator, always (no locale is consulted).
// Sections of this header: number patterns, integers and vectors, composite texts, rounding.

#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace platform::Format {

// --- number patterns ---------------------------------------------------------------------------

/// `value` written with `pattern`: a custom pattern of '0' (digit always shown) and '#' (digit shown when
/// it is not a trailing or leading zero), with an optional '.' and ',' group separators in the integer part
/// (other characters are copied as they stand), or a fixed pattern "F" / "Fn" (n decimals, 2 when n is
/// left out), or "G" (the general format). A result that rounds to zero is never written with a minus sign.
/// Infinities and NaN read "Infinity", "-Infinity" and "NaN".
[[nodiscard]] std::string Number(float value, std::string_view pattern);

/// `value` in the general format: at most 7 significant digits, no trailing zeros ("1.1", "2", "1.25").
/// Values whose decimal exponent is 7 or more, or below -4, are written in exponent form with a sign and
/// at least two exponent digits ("1.234568E+07", "1E-05"), as the usual general format does.
[[nodiscard]] std::string General(float value);

// --- integers and vectors ----------------------------------------------------------------------

/// `value` in plain decimal padded with leading zeros to at least `digits` digits; the minus sign
/// stands before the zeros ("D3": 7 → "007", -7 → "-007", 1234 → "1234").
[[nodiscard]] std::string Padded(int value, int digits);

/// The vector as "(x, y, z)" with two decimals each ("(1.00, 2.50, -3.00)"), rounded like "F2".
[[nodiscard]] std::string Vector(float x, float y, float z);

// --- composite texts ---------------------------------------------------------------------------

/// One argument of `Fill`: an integer, a float or a text.
struct Arg {
    Arg(int v) : value(v) {}                           // NOLINT: implicit on purpose, Fill("{0}", 7)
    Arg(float v) : value(v) {}                         // NOLINT
    Arg(std::string_view v) : value(std::string(v)) {} // NOLINT
    Arg(const char* v) : value(std::string(v)) {}      // NOLINT
    Arg(std::string v) : value(std::move(v)) {}        // NOLINT

    std::variant<int, float, std::string> value;
};

/// `pattern` with each "{i}" replaced by argument i, written with the optional format after a colon
/// ("{0:D3}", "{0:0.#}", "{0:F0}") and padded to the optional width after a comma ("{0,5}" right-aligned,
/// "{0,-5}" left-aligned). Without a format, integers read in plain decimal and floats in the general
/// format. "{{" and "}}" stand for single braces. A placeholder that names a missing argument or does not
/// parse is kept as written, and one whose format does not suit its argument ("D3" for a float) gives the
/// argument's plain form; either way one warning in the log names the pattern.
[[nodiscard]] std::string FillArgs(std::string_view pattern, std::span<const Arg> args);

/// `pattern` filled with `args` as `FillArgs` does: Fill("LEVEL {0}", 3) → "LEVEL 3".
template <typename... Args> [[nodiscard]] std::string Fill(std::string_view pattern, const Args&... args) {
    static_assert(
        ((std::is_constructible_v<Arg, const Args&> && !std::is_same_v<Args, bool>)&&...),
        "Fill takes int, float and text arguments (convert a double, a wider integer or a bool first)");
    const Arg list[] = {Arg(args)...,
                        Arg(0)}; // the trailing 0 keeps the array non-empty; it is never addressed
    return FillArgs(pattern, std::span<const Arg>(list, sizeof...(Args)));
}

// --- rounding ----------------------------------------------------------------------------------

/// `value` rounded to the nearest integer, halves to the even neighbour (2.5 → 2, 3.5 → 4, -2.5 → -2).
/// Values beyond the int range give the nearest int limit; NaN gives 0.
[[nodiscard]] int RoundToEven(float value) noexcept;

} // namespace platform::Format
