/*
 * Turns an image's fill and colour into ordered JSON and back. Writing copies the getters' values,
 * with floats shortened on the way. Reading first parses each known property into an optional, and
 * the setters run only once none has been refused. The small parsers signal a wrong type or range
 * with nullopt, which Take passes on as false, and one table maps fill methods in both directions.
 */
#include "platform/ui/ImageRecord.h"

#include "platform/core/Compat.h"
#include "platform/ui/Image.h"

#include <climits>
#include <cmath>
#include <iterator>
#include <utility>

namespace platform {
namespace {

using nlohmann::json;

// Searched by method when writing and by number when reading. A method without a row here would be
// written as 0, and a number without one makes Read refuse the record.
constexpr std::pair<FillMethod, int> kFillMethods[] = {
    {FillMethod::Horizontal, 0},
    {FillMethod::Vertical, 1},
    {FillMethod::Radial360, 2},
};

// A float goes into the record as the shortest decimal that reads back as the same float (0.45, not
// 0.449999988079071), so the record stays readable and still round-trips bit for bit.
double Number(float value) {
    // Infinities and NaN have no shortest decimal, so they pass through unchanged.
    if (!std::isfinite(value)) return value;
    char text[32];
    const char* printed = compat::ShortestFloatText(std::begin(text), std::end(text), value);
    double shortest = value;
    compat::ParseDouble(std::begin(text), printed, shortest);
    return shortest;
}

std::optional<bool> Bool(const json& value) {
    if (!value.is_boolean()) return std::nullopt;
    return value.get<bool>();
}

std::optional<int> Int(const json& value) {
    // Unsigned values go first because the library also reports them as integers: read as a signed
    // 64-bit value, 18446744073709551615 would wrap to -1 and pass the range check below.
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(INT_MAX)) return std::nullopt;
        return static_cast<int>(n);
    }
    // A number stored with a fraction part is refused, even 2.0.
    if (!value.is_number_integer()) return std::nullopt;
    const auto n = value.get<std::int64_t>();
    if (n < INT_MIN || n > INT_MAX) return std::nullopt;
    return static_cast<int>(n);
}

std::optional<float> Float(const json& value) {
    if (!value.is_number()) return std::nullopt;
    return static_cast<float>(value.get<double>());
}

std::optional<FillMethod> Method(const json& value) {
    const auto number = Int(value);
    if (!number) return std::nullopt;
    for (const auto& [method, stored] : kFillMethods) {
        if (stored == *number) return method;
    }
    return std::nullopt;
}

std::optional<Color> ColorOf(const json& value) {
    // The size is checked before indexing, since reading past the end of a const JSON array is
    // undefined.
    if (!value.is_array() || value.size() != 4) return std::nullopt;
    float channels[4];
    for (std::size_t i = 0; i < 4; ++i) {
        const auto channel = Float(value[i]);
        if (!channel) return std::nullopt;
        channels[i] = *channel;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// Reads property `name` with `parse` into `out` when it is there; false when it is there but wrong.
template <typename T, typename Parse>
bool Take(const json& record, const char* name, Parse parse, std::optional<T>& out) {
    const auto found = record.find(name);
    // An absent property leaves `out` empty, so its setter is skipped later. One that is present
    // as null still goes to the parser and fails.
    if (found == record.end()) return true;
    out = parse(*found);
    return out.has_value();
}

} // namespace

nlohmann::ordered_json ImageRecord::Write(const Image& image) {
    int method = 0;
    for (const auto& [known, stored] : kFillMethods) {
        if (known == image.fillMethod()) method = stored;
    }
    const Color c = image.color();
    // This JSON type keeps insertion order, so the order of these assignments is the order in the
    // record.
    nlohmann::ordered_json record;
    record["fillCenter"] = image.fillCenter();
    record["fillMethod"] = method;
    record["fillAmount"] = Number(image.fillAmount());
    record["fillClockwise"] = image.fillClockwise();
    record["fillOrigin"] = image.fillOrigin();
    record["color"] = {Number(c.r), Number(c.g), Number(c.b), Number(c.a)};
    return record;
}

std::optional<std::string> ImageRecord::Read(const json& record, Image& image) {
    // Without this test an array or a number would pass as a record with no properties, because
    // looking up a name in it finds nothing.
    if (!record.is_object()) return "it is not a JSON object";
    std::optional<bool> fillCenter, fillClockwise;
    std::optional<FillMethod> fillMethod;
    std::optional<float> fillAmount;
    std::optional<int> fillOrigin;
    std::optional<Color> color;
    // Everything is checked before anything is applied, so a bad record changes nothing.
    if (!Take(record, "fillCenter", Bool, fillCenter)) return "\"fillCenter\" is not a bool";
    if (!Take(record, "fillMethod", Method, fillMethod)) return "\"fillMethod\" is not a known fill method";
    if (!Take(record, "fillAmount", Float, fillAmount)) return "\"fillAmount\" is not a number";
    if (!Take(record, "fillClockwise", Bool, fillClockwise)) return "\"fillClockwise\" is not a bool";
    if (!Take(record, "fillOrigin", Int, fillOrigin)) return "\"fillOrigin\" is not an int";
    if (!Take(record, "color", ColorOf, color)) return "\"color\" is not four numbers";

    // Nothing can be refused from here on. An empty object reaches this point too and changes
    // nothing.
    if (fillCenter) image.SetFillCenter(*fillCenter);
    if (fillMethod) image.SetFillMethod(*fillMethod);
    if (fillAmount) image.SetFillAmount(*fillAmount);
    if (fillClockwise) image.SetFillClockwise(*fillClockwise);
    if (fillOrigin) image.SetFillOrigin(*fillOrigin);
    if (color) image.SetColor(*color);
    return std::nullopt;
}

} // namespace platform
