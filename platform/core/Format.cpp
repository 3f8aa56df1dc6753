/*
 * Turns floats and ints into text through one decimal digit string, so that rounding is done on
 * decimal digits. FromFloat or FromInt builds a Decimal, Write picks fixed, general, zero-padded
 * or custom layout from the pattern, and the layout helpers round their own copy before reading
 * its integer and fraction digits. Floats meant for a pattern are first cut to seven digits by
 * SevenDigits. FillArgs parses placeholders and sends each numeric argument down the same path,
 * logging a warning when something does not fit. RoundToEven stands apart and works on doubles.
 */
#include "platform/core/Format.h"

#include "platform/core/Log.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

namespace platform::Format {
namespace {

// A decimal number as a string of significant digits: value = ±0.d1d2d3… × 10^point.
// All rounding works on these digits, never on binary floats, so "halves away from zero" means the decimal
// half the designers see: 0.05f is 0.0500000007, which becomes 0.05 at 7 digits and then 0.1 at one decimal.
struct Decimal {
    // May be set for a zero too (-0.0f, or a small negative rounded away), so the minus is written
    // through Sign, which checks for zero.
    bool negative = false;
    std::string digits; // no leading or trailing zeros; empty for zero
    // Counts the digits before the decimal point and may be negative or exceed the digit count:
    // 1200 is "12" with point 4, 0.05 is "5" with point -1.
    int point = 0;

    [[nodiscard]] bool IsZero() const noexcept { return digits.empty(); }
};

// Leaves point alone, because trailing digits carry no weight in 0.d1d2d3… form. GeneralText
// relies on the stripping to print no needless zeros.
void StripTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
}

// The exact decimal value of a float. A float's exact expansion has at most 112 significant digits
// (the smallest subnormal has 105), so printing 120 of them loses nothing and leaves no double rounding.
Decimal FromFloat(float value) {
    // The value must be finite: the loop below stops only at the 'e' of the exponent, which the
    // text of an infinity or NaN lacks. Callers divert those to NonFinite first.
    Decimal d;
    d.negative = std::signbit(value);
    if (value == 0.0f) return d;
    char text[160];
    std::snprintf(text, sizeof text, "%.120e", std::fabs(static_cast<double>(value)));
    const char* c = text;
    for (; *c != 'e'; ++c) {
        if (*c != '.') d.digits.push_back(*c);
    }
    // The printed form has one digit before its point and Decimal has none, hence the extra 1:
    // 0.05f prints as 5.00…e-02, which gives point -1.
    d.point = std::atoi(c + 1) + 1;
    StripTrailingZeros(d);
    return d;
}

Decimal FromInt(int value) {
    Decimal d;
    d.negative = value < 0;
    // Widening to 64 bits before negating keeps the smallest int representable, since its
    // magnitude is one more than the largest int.
    const auto magnitude = static_cast<std::uint32_t>(value < 0 ? -static_cast<std::int64_t>(value) : value);
    if (magnitude == 0) return d;
    d.digits = std::to_string(magnitude);
    // Must be taken before the zeros are stripped: 1200 needs point 4 although only "12" stays.
    d.point = static_cast<int>(d.digits.size());
    StripTrailingZeros(d);
    return d;
}

// Keeps the first `keep` significant digits, rounding the rest off with halves away from zero.
void RoundAt(Decimal& d, int keep) {
    if (keep >= static_cast<int>(d.digits.size())) return;
    // The first dropped place lies above the leading digit, so the value is under a tenth of the
    // last kept unit and rounds to zero: 0.04 at no decimals has point -1, so keep is -1.
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    // The first dropped digit alone decides, since the digits are exact and the sign is held
    // apart. That is what sends halves away from zero.
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        for (; i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9'; --i)
            d.digits[static_cast<std::size_t>(i)] = '0';
        if (i >= 0) {
            ++d.digits[static_cast<std::size_t>(i)];
        } else {
            // The carry ran past the first digit, so the number gains a place. 0.96 at one
            // decimal: "96" keeps "9", turns it to "0", then becomes "10" with point 1, which is
            // 1. With keep 0, 0.5 becomes 1 the same way.
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        }
    }
    StripTrailingZeros(d);
}

// Digits before the point plus the wanted decimals is the number of significant digits to keep:
// 12.345 at one decimal keeps 2 + 1.
void RoundToDecimals(Decimal& d, int decimals) { RoundAt(d, d.point + decimals); }

// The single-precision value as the patterns see it: its exact value rounded to 7 significant digits.
Decimal SevenDigits(float value) {
    Decimal d = FromFloat(value);
    RoundAt(d, 7);
    return d;
}

// Empty for values below 1, so that each caller decides whether a leading zero is shown. Places
// beyond the stored digits are refilled: "12" with point 4 gives "1200".
std::string IntegerDigits(const Decimal& d) {
    if (d.point <= 0) return {};
    std::string text = d.digits.substr(0, static_cast<std::size_t>(d.point));
    text.resize(static_cast<std::size_t>(d.point), '0');
    return text;
}

// Places outside the stored digits read as zero, on either side: 0.05 ("5", point -1) with count 2
// gives "05". It does not round, so the caller must do that first.
std::string FractionDigits(const Decimal& d, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        const int index = d.point + i;
        text.push_back(index >= 0 && index < static_cast<int>(d.digits.size())
                           ? d.digits[static_cast<std::size_t>(index)]
                           : '0');
    }
    return text;
}

std::string Grouped(const std::string& integer) {
    std::string text;
    for (std::size_t i = 0; i < integer.size(); ++i) {
        // A comma goes in wherever a multiple of three digits is still to come: "1234567" gets one
        // before the 2 and one before the 5.
        if (i > 0 && (integer.size() - i) % 3 == 0) text.push_back(',');
        text.push_back(integer[i]);
    }
    return text;
}

std::string Sign(const Decimal& d) { return d.negative && !d.IsZero() ? "-" : ""; }

std::string NonFinite(float value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

std::string FixedText(Decimal d, int decimals, bool grouped) {
    RoundToDecimals(d, decimals);
    std::string integer = IntegerDigits(d);
    if (integer.empty()) integer = "0";
    // The sign is read after rounding, so -0.001 at two decimals gives "0.00" without a minus.
    std::string text = Sign(d) + (grouped ? Grouped(integer) : integer);
    if (decimals > 0) text += "." + FractionDigits(d, decimals);
    return text;
}

std::string GeneralText(Decimal d) {
    RoundAt(d, 7);
    if (d.IsZero()) return "0";
    const int exponent = d.point - 1;
    std::string text = Sign(d);
    // Tested after rounding, because a carry can raise the exponent. 0.0001 has exponent -4 and
    // stays plain, while 12345678 has exponent 7 and becomes "1.234568E+07".
    if (exponent > -5 && exponent < 7) {
        if (d.point <= 0)
            return text + "0." + std::string(static_cast<std::size_t>(-d.point), '0') + d.digits;
        text += IntegerDigits(d);
        if (d.point < static_cast<int>(d.digits.size()))
            text += "." + d.digits.substr(static_cast<std::size_t>(d.point));
        return text;
    }
    text.push_back(d.digits[0]);
    if (d.digits.size() > 1) text += "." + d.digits.substr(1);
    const int magnitude = exponent < 0 ? -exponent : exponent;
    text += exponent < 0 ? "E-" : "E+";
    if (magnitude < 10) text.push_back('0');
    return text + std::to_string(magnitude);
}

// --- custom patterns ---------------------------------------------------------------------------

bool IsPlaceholder(char c) { return c == '0' || c == '#' || c == '.' || c == ','; }

// Literal text around the number: quotes and a backslash escape work as in the usual notation.
std::string Literal(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\' && i + 1 < text.size()) {
            out.push_back(text[++i]);
        } else if (c == '\'' || c == '"') {
            // An unclosed quote takes the rest of the text as literal; setting i to the size then
            // ends the loop.
            const auto end = text.find(c, i + 1);
            out.append(
                text.substr(i + 1, end == std::string_view::npos ? std::string_view::npos : end - i - 1));
            i = end == std::string_view::npos ? text.size() : end;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::string CustomText(Decimal d, std::string_view pattern) {
    // Only the first unbroken run of placeholder characters formats the number. Whatever follows
    // that run is copied as literal text.
    const auto begin = pattern.find_first_of("0#.,");
    if (begin == std::string_view::npos) return Sign(d) + Literal(pattern);
    auto end = begin;
    while (end < pattern.size() && IsPlaceholder(pattern[end]))
        ++end;
    const std::string_view body = pattern.substr(begin, end - begin);
    const auto dot = body.find('.');
    std::string_view integerPart = body.substr(0, dot);
    const std::string_view fractionPart =
        dot == std::string_view::npos ? std::string_view{} : body.substr(dot + 1);

    // Commas right before the point (or at the end) divide by a thousand each; commas between digits group.
    int scaleCommas = 0;
    // Trailing commas are removed before grouping is tested, so they scale without also grouping:
    // "0,," shows 1500000 as "2".
    while (!integerPart.empty() && integerPart.back() == ',') {
        integerPart.remove_suffix(1);
        ++scaleCommas;
    }
    const bool grouped = integerPart.find(',') != std::string_view::npos;
    // Every digit place from the first '0' on is mandatory, '#' included: "#,0" needs one digit,
    // "0#" two.
    const auto firstZero = integerPart.find('0');
    int minInteger = 0;
    if (firstZero != std::string_view::npos) {
        for (auto i = firstZero; i < integerPart.size(); ++i)
            minInteger += integerPart[i] != ',' ? 1 : 0;
    }
    int maxFraction = 0;
    int minFraction = 0;
    for (std::size_t i = 0; i < fractionPart.size(); ++i) {
        if (fractionPart[i] == ',') continue;
        ++maxFraction;
        // The last '0' sets the minimum, so a '#' before it is mandatory too: "0.0#" shows 1.5 as
        // "1.5", "0.#0" as "1.50".
        if (fractionPart[i] == '0') minFraction = maxFraction;
    }

    // Scaling comes before rounding, so the decimals apply to the scaled value.
    if (!d.IsZero()) d.point -= 3 * scaleCommas;
    RoundToDecimals(d, maxFraction);
    std::string integer = IntegerDigits(d);
    if (static_cast<int>(integer.size()) < minInteger)
        integer.insert(0, static_cast<std::size_t>(minInteger) - integer.size(), '0');
    std::string fraction = FractionDigits(d, maxFraction);
    while (static_cast<int>(fraction.size()) > minFraction && fraction.back() == '0')
        fraction.pop_back();

    // Grouping runs after zero padding, so 12 with "0,000" reads "0,012". The minus goes before
    // the literal prefix.
    std::string text = Sign(d) + Literal(pattern.substr(0, begin)) + (grouped ? Grouped(integer) : integer);
    if (!fraction.empty()) text += "." + fraction;
    return text + Literal(pattern.substr(end));
}

// --- standard patterns: one letter and an optional precision ----------------------------------

struct Standard {
    char letter = 0; // upper case
    int precision = -1;
};

std::optional<Standard> ParseStandard(std::string_view pattern) {
    // A letter and at most two digits; anything longer is treated as a custom pattern.
    if (pattern.empty() || pattern.size() > 3) return std::nullopt;
    const char c = pattern[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return std::nullopt;
    Standard standard{.letter = static_cast<char>(c >= 'a' ? c - 'a' + 'A' : c)};
    if (pattern.size() == 1) return standard;
    standard.precision = 0;
    for (char digit : pattern.substr(1)) {
        if (digit < '0' || digit > '9') return std::nullopt;
        standard.precision = standard.precision * 10 + (digit - '0');
    }
    return standard;
}

// Writes `d` (already rounded as its type is) with `pattern`; nullopt when the pattern does not apply.
std::optional<std::string> Write(const Decimal& d, std::string_view pattern, bool isInteger) {
    // Integers skip GeneralText, which would cut them to seven digits.
    if (pattern.empty()) return isInteger ? FixedText(d, 0, false) : GeneralText(d);
    const auto standard = ParseStandard(pattern);
    if (!standard) return CustomText(d, pattern);
    switch (standard->letter) {
    case 'F':
        return FixedText(d, standard->precision < 0 ? 2 : standard->precision, false);
    case 'N':
        return FixedText(d, standard->precision < 0 ? 2 : standard->precision, true);
    case 'G':
        if (standard->precision >= 0) return std::nullopt;
        return isInteger ? FixedText(d, 0, false) : GeneralText(d);
    case 'D':
        if (!isInteger) return std::nullopt;
        {
            std::string digits = IntegerDigits(d);
            if (digits.empty()) digits = "0";
            if (static_cast<int>(digits.size()) < standard->precision) {
                digits.insert(0, static_cast<std::size_t>(standard->precision) - digits.size(), '0');
            }
            return Sign(d) + digits;
        }
    default:
        return std::nullopt;
    }
}

void WarnPattern(std::string_view pattern, std::string_view what) {
    Log::Warning("Format: \"" + std::string(pattern) + "\" " + std::string(what));
}

} // namespace

std::string Number(float value, std::string_view pattern) {
    if (!std::isfinite(value)) return NonFinite(value);
    if (auto text = Write(SevenDigits(value), pattern, false)) return *text;
    WarnPattern(pattern, "is not a number pattern for a float; the general format is used");
    // The caller still gets a readable number when the pattern is unusable.
    return General(value);
}

std::string General(float value) {
    if (!std::isfinite(value)) return NonFinite(value);
    return GeneralText(FromFloat(value));
}

std::string Padded(int value, int digits) {
    // The clamp to 99 keeps the pattern within the three characters ParseStandard accepts.
    // Dereferencing relies on that, as D with an integer then always yields text.
    return *Write(FromInt(value), "D" + std::to_string(digits < 0 ? 0 : digits > 99 ? 99 : digits), true);
}

std::string Vector(float x, float y, float z) {
    return "(" + Number(x, "F2") + ", " + Number(y, "F2") + ", " + Number(z, "F2") + ")";
}

std::string FillArgs(std::string_view pattern, std::span<const Arg> args) {
    std::string out;
    bool faulty = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Doubled braces are handled before placeholders, so "{{0}}" becomes "{0}" and is not
        // filled.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out.push_back(c);
            ++i;
            continue;
        }
        if (c == '}') faulty = true;
        if (c != '{') {
            out.push_back(c);
            continue;
        }
        const auto close = pattern.find('}', i);
        const std::string_view item =
            pattern.substr(i + 1, close == std::string_view::npos ? 0 : close - i - 1);
        // item: index [',' width] [':' format]
        const auto colon = item.find(':');
        // Splitting at the colon first keeps commas in the format, as in "{0:#,0}", from being
        // read as a width.
        const std::string_view head = item.substr(0, colon);
        const std::string_view format =
            colon == std::string_view::npos ? std::string_view{} : item.substr(colon + 1);
        const auto comma = head.find(',');
        const std::string_view indexText = head.substr(0, comma);
        std::size_t index = 0;
        int width = 0;
        bool parsed = close != std::string_view::npos && !indexText.empty() && indexText.size() <= 4;
        for (char digit : indexText) {
            parsed = parsed && digit >= '0' && digit <= '9';
            index = index * 10 + static_cast<std::size_t>(digit - '0');
        }
        if (parsed && comma != std::string_view::npos) {
            std::string_view widthText = head.substr(comma + 1);
            const bool left = !widthText.empty() && widthText[0] == '-';
            if (left) widthText.remove_prefix(1);
            parsed = !widthText.empty() && widthText.size() <= 4;
            for (char digit : widthText) {
                parsed = parsed && digit >= '0' && digit <= '9';
                width = width * 10 + (digit - '0');
            }
            // The sign carries the alignment down to the padding step: negative pads on the right.
            if (left) width = -width;
        }
        std::optional<std::string> text;
        if (parsed && index < args.size()) {
            const auto& value = args[index].value;
            if (const int* number = std::get_if<int>(&value)) {
                text = Write(FromInt(*number), format, true);
            } else if (const float* real = std::get_if<float>(&value)) {
                text = std::isfinite(*real) ? Write(SevenDigits(*real), format, false) : NonFinite(*real);
            } else {
                // A text argument ignores its format and is not reported for having one.
                text = std::get<std::string>(value);
            }
            if (!text) {
                // A format that does not suit the value's type ("D3" for a float): the value in its plain
                // form.
                faulty = true;
                text = std::holds_alternative<int>(value) ? std::to_string(std::get<int>(value))
                                                          : General(std::get<float>(value));
            }
        }
        // Still empty when the placeholder did not parse or its index is out of range. It is
        // copied verbatim, up to the end of the pattern if no brace closes it.
        if (!text) {
            faulty = true;
            const auto end = close == std::string_view::npos ? pattern.size() : close + 1;
            out.append(pattern.substr(i, end - i));
            i = end - 1;
            continue;
        }
        const auto pad = static_cast<std::size_t>(width < 0 ? -width : width);
        if (width > 0 && text->size() < pad) out.append(pad - text->size(), ' ');
        out += *text;
        if (width < 0 && text->size() < pad) out.append(pad - text->size(), ' ');
        i = close;
    }
    if (faulty) WarnPattern(pattern, "has a placeholder that does not fit its arguments");
    return out;
}

int RoundToEven(float value) noexcept {
    if (std::isnan(value)) return 0;
    // -2^31 and 2^31 are exact floats; every float in between is rounded without leaving the int range.
    if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
    const double below = std::floor(static_cast<double>(value));
    // Flooring keeps this in [0, 1) for negatives too: -2.5 gives below -3 and rest 0.5, and as -3
    // is odd the result is -2.
    const double rest = static_cast<double>(value) - below; // exact: both fit a double
    double rounded = below;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(below, 2.0) != 0.0)) rounded = below + 1.0;
    return static_cast<int>(rounded);
}

} // namespace platform::Format
