/*
 * Pins down the text that Format gives for numbers, vectors and filled-in messages, mostly as
 * tables of input and expected string run through a loop. Floats are cut to seven significant
 * digits first and then rounded to the pattern with halves away from zero, whereas RoundToEven
 * sends halves to the even neighbour. A pattern or placeholder that does not fit still yields text
 * and puts a warning in the log, so the tests clear the log before the calls whose warnings they
 * check.
 */
#include "platform/core/Format.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace Format = platform::Format;
using platform::Log;
using platform::LogLevel;

namespace {

struct NumberCase {
    float value;
    const char* pattern;
    const char* expected;
};

} // namespace

// Two roundings in a row decide the digits, then the pattern decides which zeros show. 999 / 1000
// is 0.9990000 at seven digits and 1.0 at one decimal; "#" drops the zero and leaves "1", where
// "0.0" would keep "1.0".
TEST(FormatNumber, RoundsToSevenDigitsThenHalvesAwayFromZero) {
    const NumberCase cases[] = {
        // Money in thousands, "0.#".
        {1200 / 1000.0f, "0.#", "1.2"},
        {999 / 1000.0f, "0.#", "1"},
        {1250 / 1000.0f, "0.#", "1.3"},
        {1050 / 1000.0f, "0.#", "1.1"}, // 1.04999995 in binary, 1.050000 at 7 digits
        {0 / 1000.0f, "0.#", "0"},
        {12345 / 1000.0f, "0.#", "12.3"},
        {12500 / 1000.0f, "0.#", "12.5"},
        {8000 / 1000.0f, "0.#", "8"},
        {1500 / 1000.0f, "0.#", "1.5"},
        {0.05f, "0.#", "0.1"}, // 0.0500000007 → 0.05 → 0.1
        {0.15f, "0.#", "0.2"},
        {0.04f, "0.#", "0"},
        {-0.04f, "0.#", "0"}, // never "-0"
        {-0.0f, "0.#", "0"},
        {-0.05f, "0.#", "-0.1"},
        {-1.25f, "0.#", "-1.3"},
        {0.96f, "0.#", "1"},
        {9.96f, "0.#", "10"},
        {123456789.0f, "0", "123456800"}, // only 7 digits survive
        {1234567.5f, "0", "1234568"},     // an exact half at the 8th digit goes away from zero
        // Fixed decimals.
        {2.5f, "0.0", "2.5"},
        {0.125f, "0.00", "0.13"},
        {1.005f, "0.00", "1.01"}, // 1.00499999523 → 1.005000 → 1.01
        {0.5f, "0", "1"},
        {-0.5f, "0", "-1"},
        {0.49f, "0", "0"},
        {3.0f, "0.00", "3.00"},
        {1.5f, "0.0#", "1.5"},
        {1.234f, "0.0#", "1.23"},
        {0.5f, "#.##", ".5"},
        {1234567.0f, "#,0", "1,234,567"},
        {-1234.5f, "#,0.0", "-1,234.5"},
        {12.0f, "000", "012"},
        {1500.0f, "0,.#K", "1.5K"}, // a comma right before the point divides by a thousand
        {1.5f, "$0.#'x'", "$1.5x"},
        // Standard fixed patterns.
        {57.4f, "F0", "57"},
        {57.5f, "F0", "58"},
        {-0.4f, "F0", "0"},
        {2.675f, "F2", "2.68"}, // 2.67499995 → 2.675000 → 2.68
        {1.0f, "F1", "1.0"},
        {1.0f, "F", "1.00"},
        {0.0001f, "F3", "0.000"},
        {1234.5f, "N1", "1,234.5"},
        {1.1f, "G", "1.1"},
        // Values that are not numbers.
        {std::numeric_limits<float>::infinity(), "0.#", "Infinity"},
        {-std::numeric_limits<float>::infinity(), "F2", "-Infinity"},
        {std::numeric_limits<float>::quiet_NaN(), "0.#", "NaN"},
    };
    // The message repeats value and pattern because a failure inside the loop would not otherwise
    // tell which row it came from.
    for (const auto& c : cases) {
        EXPECT_EQ(Format::Number(c.value, c.pattern), c.expected)
            << c.value << " with \"" << c.pattern << '"';
    }
}

TEST(FormatNumber, PatternThatDoesNotSuitAFloatFallsBackToGeneralWithAWarning) {
    Log::SetEcho(false);
    // The log is shared state, so it is emptied to make sure the warning found below comes from
    // this call.
    Log::Clear();
    // D pads whole numbers and a float does not suit it, so the general form of the value comes
    // back.
    EXPECT_EQ(Format::Number(7.5f, "D3"), "7.5");
    EXPECT_TRUE(Log::Contains("\"D3\"", LogLevel::Warning));
}

// The exponent form takes over at both ends of the range: 9999999 stays plain but 10000000 becomes
// 1E+07, and 0.0001 stays plain but 0.00001 becomes 1E-05.
TEST(FormatGeneral, SevenSignificantDigitsWithoutTrailingZeros) {
    const std::pair<float, const char*> cases[] = {
        {1.1f, "1.1"},
        {2.0f, "2"},
        {1.25f, "1.25"},
        {0.1f + 0.2f, "0.3"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {-1.5f, "-1.5"},
        {1.0f / 3.0f, "0.3333333"},
        {100.0f, "100"},
        {1234567.0f, "1234567"},
        {9999999.0f, "9999999"},
        {12345678.0f, "1.234568E+07"},
        {999999.96875f, "1000000"}, // rounding to 7 digits carries into the next power of ten
        {10000000.0f, "1E+07"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {0.000012345f, "1.2345E-05"},
        {-3.0e38f, "-3E+38"},
        {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
    };
    for (auto [value, expected] : cases)
        EXPECT_EQ(Format::General(value), expected) << value;
}

// The sign is not counted among the digits: -7 with 3 gives the four characters -007. Longer
// numbers are not cut. The smallest int is in the table because its positive counterpart does not
// fit an int.
TEST(FormatPadded, PadsToAtLeastTheDigitsWithTheSignFirst) {
    const struct {
        int value, digits;
        const char* expected;
    } cases[] = {
        {7, 3, "007"},       {1234, 3, "1234"}, {0, 3, "000"}, {-7, 3, "-007"},
        {-1234, 3, "-1234"}, {7, 0, "7"},       {7, 1, "7"},   {-2147483647 - 1, 3, "-2147483648"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format::Padded(c.value, c.digits), c.expected) << c.value;
}

TEST(FormatVector, TwoDecimalsEachRoundedAwayFromZero) {
    EXPECT_EQ(Format::Vector(1.0f, 2.5f, -3.0f), "(1.00, 2.50, -3.00)");
    // -0.001 rounds to zero and loses its sign, while 1.125 is an exact half at the third decimal
    // and goes up to 1.13.
    EXPECT_EQ(Format::Vector(0.005f, -0.001f, 1.125f), "(0.01, 0.00, 1.13)");
}

// After the index a placeholder may carry a width behind a comma and a pattern behind a colon.
// {0,4} fills 7 up to four characters on the left, and {1,-4} fills ab up on the right. Doubled
// braces stand for a literal one, so {{0}} comes out as {0}.
TEST(FormatFill, ReplacesNumberedPlaceholders) {
    const float multiplier = 0.5f;
    const struct {
        std::string actual;
        const char* expected;
    } cases[] = {
        {Format::Fill("missionName: {0}", 7), "missionName: 7"},
        {Format::Fill("{0:D3}", 7), "007"},
        {Format::Fill("{0:D3}", 1234), "1234"},
        {Format::Fill("LEVEL {0}", 3), "LEVEL 3"},
        {Format::Fill("X  {0}", multiplier + 1), "X  1.5"},
        {Format::Fill("X  {0}", 2.0f), "X  2"},
        {Format::Fill("{0:0.#}K", 1.25f), "1.3K"},
        {Format::Fill("%{0:F0}", 57.5f), "%58"},
        {Format::Fill("{1} of {0}", 10, 3), "3 of 10"},
        {Format::Fill("{0}{0}", "ab"), "abab"},
        {Format::Fill("{0:F2}", 7), "7.00"}, // an integer with a fixed pattern keeps all its digits
        {Format::Fill("{0:0.#}", 123456789), "123456789"},
        {Format::Fill("[{0,4}|{1,-4}]", 7, std::string("ab")), "[   7|ab  ]"},
        {Format::Fill("{{0}} {0}", 1), "{0} 1"},
        {Format::Fill("no placeholders"), "no placeholders"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

// What cannot be filled stays as written: an index without an argument, a name in place of an
// index, a brace without its partner. With D3 on a float the index is good and just the pattern is
// given up, so the value appears as 7.5.
TEST(FormatFill, FaultyPlaceholderIsKeptAndWarnedAbout) {
    Log::SetEcho(false);
    const struct {
        std::string actual;
        const char* expected;
    } cases[] = {
        {Format::Fill("a {1} b", 7), "a {1} b"}, {Format::Fill("a {x} b", 7), "a {x} b"},
        {Format::Fill("a {0", 7), "a {0"},       {Format::Fill("a } b", 7), "a } b"},
        {Format::Fill("{0:D3}", 7.5f), "7.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, c.expected);
    // Cleared after the table, whose calls may have warned as well. The count of 1 then shows that
    // two bad placeholders in one call share a warning, which quotes the whole text.
    Log::Clear();
    (void)Format::Fill("a {1} {2} b", 7);
    EXPECT_EQ(Log::Count(LogLevel::Warning), 1);
    EXPECT_TRUE(Log::Contains("\"a {1} {2} b\"", LogLevel::Warning));
}

// 0.49999997 and 8388609 catch the shortcut of adding 0.5 and taking the floor: in float
// arithmetic the sums round up to 1 and 8388610. Values beyond the range of int stop at its
// limits, and NaN gives 0.
TEST(FormatRoundToEven, HalvesGoToTheEvenNeighbour) {
    const std::pair<float, int> cases[] = {
        {2.5f, 2},
        {3.5f, 4},
        {-2.5f, -2},
        {-3.5f, -4},
        {0.5f, 0},
        {1.5f, 2},
        {2.4f, 2},
        {2.6f, 3},
        {-2.6f, -3},
        {0.0f, 0},
        {0.49999997f, 0},
        {8388609.0f, 8388609},
        {1e20f, 2147483647},
        {-1e20f, -2147483647 - 1},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (auto [value, expected] : cases)
        EXPECT_EQ(Format::RoundToEven(value), expected) << value;
}
