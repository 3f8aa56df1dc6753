#include "platform/core/Compat.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <string>

namespace platform::compat {

namespace {

char* Copy(char* first, char* last, const char* text) noexcept {
    while (*text != '\0' && first != last)
        *first++ = *text++;
    return first;
}

// The shortest decimal m * 10^k that reads back as `value` (finite, not zero), m without
// trailing zeros. Nine digits always read back, so the search always ends.
void ShortestDecimal(float value, long long& m, int& k) {
    char text[48];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof(text), "%.*e", digits - 1, static_cast<double>(std::fabs(value)));
        const char* e = std::strchr(text, 'e');
        std::string mantissa(static_cast<const char*>(text), e);
        mantissa.erase(std::remove(mantissa.begin(), mantissa.end(), '.'), mantissa.end());
        const long long nearest = std::stoll(mantissa);
        k = std::atoi(e + 1) - (digits - 1);
        // The nearest decimal of this length can miss while its neighbour reads back: at a power
        // of two the float below is half as far away as the float above.
        for (const long long candidate : {nearest, nearest - 1, nearest + 1}) {
            std::snprintf(text, sizeof(text), "%llde%d", candidate, k);
            if (std::strtof(text, nullptr) == std::fabs(value)) {
                m = candidate;
                while (m % 10 == 0) {
                    m /= 10;
                    ++k;
                }
                return;
            }
        }
    }
}

int DigitCount(long long n) {
    int count = 1;
    while (n >= 10) {
        n /= 10;
        ++count;
    }
    return count;
}

} // namespace

char* PortableShortestFloatText(char* first, char* last, float value) noexcept {
    if (std::isnan(value)) return Copy(first, last, std::signbit(value) ? "-nan" : "nan");
    if (std::isinf(value)) return Copy(first, last, value < 0 ? "-inf" : "inf");
    if (value == 0) return Copy(first, last, std::signbit(value) ? "-0" : "0");
    long long m = 0;
    int k = 0;
    ShortestDecimal(value, m, k);
    const int digits = DigitCount(m);
    const int exponent = k + digits - 1; // of the leading digit
    char text[64];
    // Plain notation is written when it is no longer than scientific; a whole number that needs
    // more digits than the shortest then shows them all, exactly (123456792, not 123456790).
    const int scientific = digits + (digits > 1 ? 1 : 0) + 2 + (std::abs(exponent) >= 100 ? 3 : 2);
    if (exponent >= digits && exponent + 1 <= scientific) {
        std::snprintf(text, sizeof(text), "%.0f", static_cast<double>(value));
    } else {
        std::snprintf(text, sizeof(text), "%s%llde%d", value < 0 ? "-" : "", m, k);
    }
    return Copy(first, last, text);
}

bool PortableParseDouble(const char* first, const char* last, double& out) noexcept {
    if (first == last || *first == '+' || std::isspace(static_cast<unsigned char>(*first))) return false;
    const std::string text(first, last);
    if (text.find_first_of("xX") != std::string::npos) return false;
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || errno == ERANGE) return false;
    out = value;
    return true;
}

#if defined(__cpp_lib_to_chars)

char* ShortestFloatText(char* first, char* last, float value) noexcept {
    return std::to_chars(first, last, value).ptr;
}

bool ParseDouble(const char* first, const char* last, double& out) noexcept {
    const auto [end, error] = std::from_chars(first, last, out);
    return error == std::errc{} && end == last;
}

#else

char* ShortestFloatText(char* first, char* last, float value) noexcept {
    return PortableShortestFloatText(first, last, value);
}

bool ParseDouble(const char* first, const char* last, double& out) noexcept {
    return PortableParseDouble(first, last, out);
}

#endif

} // namespace platform::compat
