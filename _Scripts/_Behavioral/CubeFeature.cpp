/*
 * Translates cube kinds to names and back by scanning one small table, so a name written for a
 * kind reads back as that kind.
 */
#include "_Behavioral/CubeFeature.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<CubeFeature, std::string_view>, 4> kNames{{
    {CubeFeature::MowPower, "MowPower"},
    {CubeFeature::Speed, "Speed"},
    {CubeFeature::CarryingCapacity, "CarryingCapacity"},
    {CubeFeature::None, "None"},
}};

} // namespace

std::string_view CubeFeatureName(CubeFeature feature) noexcept {
    for (const auto& [kind, name] : kNames)
        if (kind == feature) return name;
    return "None";
}

std::optional<CubeFeature> CubeFeatureNamed(std::string_view name) noexcept {
    for (const auto& [kind, known] : kNames)
        if (known == name) return kind;
    // An unknown name stays distinct from the valid name "None", which returns a kind.
    return std::nullopt;
}
