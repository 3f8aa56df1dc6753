// Our stand-ins for the library's floating-point text conversions, held to the library's own
// on this build: the browser build uses them where its library has none, and the dump lines
// of both builds must read the same.

#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Compat.h"

using namespace platform;

namespace {

std::string Ours(float value) {
    char text[64];
    *compat::PortableShortestFloatText(text, text + sizeof(text) - 1, value) = '\0';
    return text;
}

std::string Library(float value) {
    char text[64];
    *std::to_chars(text, text + sizeof(text) - 1, value).ptr = '\0';
    return text;
}

// Same value and same count of significant digits: the texts differ at most in layout.
void ExpectSameShortest(float value) {
    const std::string ours = Ours(value), library = Library(value);
    ASSERT_EQ(std::strtof(ours.c_str(), nullptr), value) << ours << " does not read back";
    ASSERT_EQ(std::strtod(ours.c_str(), nullptr), std::strtod(library.c_str(), nullptr))
        << "ours " << ours << ", the library's " << library << " (bits "
        << compat::BitCast<std::uint32_t>(value) << ")";
}

} // namespace

TEST(CompatFloatText, ShortestTextMatchesTheLibraryAtTheEdges) {
    std::vector<float> values = {0.1f,     1.0f / 3.0f, 29.550003f,   13.1f, 8.0f,   540.0f,
                                 1e-45f,   FLT_MIN,     FLT_MAX,      1e38f, -2.5f,  123456789.0f,
                                 16777216, 16777217.0f, 9.999999e-5f, 0.3f,  1e-10f, 7.038531e-26f};
    // Powers of two, where the float below is half as far away as the float above: the
    // nearest short decimal can miss there while its neighbour reads back.
    for (int e = -149; e <= 127; ++e)
        values.push_back(std::ldexp(1.0f, e));
    for (const float v : values) {
        ExpectSameShortest(v);
        ExpectSameShortest(-v);
    }
}

TEST(CompatFloatText, ShortestTextMatchesTheLibraryOverRandomBits) {
    std::mt19937 bits(12345);
    for (int i = 0; i < 100000; ++i) {
        const float v = compat::BitCast<float>(static_cast<std::uint32_t>(bits()));
        if (!std::isfinite(v)) continue;
        ExpectSameShortest(v);
    }
}

TEST(CompatFloatText, SignedZeroAndNonFiniteValues) {
    EXPECT_EQ(Ours(0.0f), "0");
    EXPECT_EQ(Ours(-0.0f), "-0");
    EXPECT_EQ(Ours(INFINITY), "inf");
    EXPECT_EQ(Ours(-INFINITY), "-inf");
    EXPECT_EQ(Ours(NAN), Library(NAN));
}

TEST(CompatParseDouble, AcceptsAndRefusesWhatTheLibraryDoes) {
    const char* texts[] = {"1.5",   "0",      "-2", "1e3", "2.5e-3", ".5",   "5.",
                           "1e400", "1e-400", "",   " 1",  "+1",     "0x10", "1.5x",
                           "1..2",  "-",      "e5", "inf", "nan",    "1e",   "--1"};
    for (const char* text : texts) {
        const std::string s = text;
        double ours = -7, library = -7;
        const bool oursOk = compat::PortableParseDouble(s.data(), s.data() + s.size(), ours);
        const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), library);
        const bool libraryOk = error == std::errc{} && end == s.data() + s.size();
        EXPECT_EQ(oursOk, libraryOk) << "'" << s << "'";
        if (oursOk && libraryOk && !std::isnan(library)) {
            EXPECT_EQ(ours, library) << "'" << s << "'";
        }
    }
}

namespace {

compat::BuiltinSourceLocation
Here(compat::BuiltinSourceLocation where = compat::BuiltinSourceLocation::current()) {
    return where;
}

} // namespace

TEST(CompatSourceLocation, ADefaultArgumentNamesTheCallersLine) {
    const auto where = Here();
    const unsigned line = __LINE__ - 1;
    EXPECT_EQ(where.line(), line);
    EXPECT_NE(std::string(where.file_name()).find("CompatTest.cpp"), std::string::npos) << where.file_name();
}
