#pragma once
// CubeFeature: the upgrade a power cube grants when it reaches level 3. The values travel as
// integers (the buy buttons pass 0, 1, 2), so they are fixed.

#include <cstdint>
#include <optional>
#include <string_view>

enum class CubeFeature : std::int32_t { MowPower = 0, Speed = 1, CarryingCapacity = 2, None = 3 };

/// The kind's name as the saved grid writes it ("MowPower", "Speed", "CarryingCapacity", "None").
[[nodiscard]] std::string_view CubeFeatureName(CubeFeature feature) noexcept;
/// The kind called `name`, or nullopt for a name no kind has.
[[nodiscard]] std::optional<CubeFeature> CubeFeatureNamed(std::string_view name) noexcept;
