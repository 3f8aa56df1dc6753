#include "platform/core/Compat.h"

#include <algorithm>
#include <cctype>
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

bool ReadsBackAs(const char* text, float value) noexcept { return std::strtof(text, nullptr) == value; }

} // namespace

char* PortableShortestFloatText(char* first, char* last, float value) noexcept {
    if (std::isnan(value)) return Copy(first, last, std::signbit(value) ? "-nan" : "nan");
    if (std::isinf(value)) return Copy(first, last, value < 0 ? "-inf" : "inf");
    if (value == 0) return Copy(first, last, std::signbit(value) ? "-0" : "0");
    char text[48];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof(text), "%.*e", digits - 1, static_cast<double>(value));
        if (ReadsBackAs(text, value)) return Copy(first, last, text);
        // The nearest decimal of this length can miss while its neighbour reads back: at a power
        // of two the float below is half as far away as the float above.
        const char* e = std::strchr(text, 'e');
        std::string mantissa(static_cast<const char*>(text), e);
        mantissa.erase(std::remove(mantissa.begin(), mantissa.end(), '.'), mantissa.end());
        const bool negative = mantissa.front() == '-';
        if (negative) mantissa.erase(0, 1);
        const long long m = std::stoll(mantissa);
        const int exponent = std::atoi(e + 1) - (digits - 1);
        for (const long long candidate : {m - 1, m + 1}) {
            std::snprintf(text, sizeof(text), "%s%llde%d", negative ? "-" : "", candidate, exponent);
            if (ReadsBackAs(text, value)) return Copy(first, last, text);
        }
    }
    std::snprintf(text, sizeof(text), "%.8e", static_cast<double>(value)); // 9 digits always read back
    return Copy(first, last, text);
}

bool PortableParseDouble(const char* first, const char* last, double& out) noexcept {
    if (first == last || *first == '+' || std::isspace(static_cast<unsigned char>(*first))) return false;
    const std::string text(first, last);
    if (text.find_first_of("xX") != std::string::npos) return false;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size()) return false;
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
