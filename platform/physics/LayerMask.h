#pragma once
// LayerMask: a set of physics layers, one bit per layer (bit i = layer i), as ray casts take it.

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace platform {

struct LayerMask {
    /// Bit i set: layer i is in the set. A default mask holds no layer.
    std::uint32_t value = 0;

    /// Every layer.
    [[nodiscard]] static constexpr LayerMask All() noexcept { return {0xFFFFFFFFu}; }
    /// No layer.
    [[nodiscard]] static constexpr LayerMask None() noexcept { return {0}; }
    /// The one layer `layer` (0..31); no layer when out of range.
    [[nodiscard]] static constexpr LayerMask Of(int layer) noexcept {
        return {layer >= 0 && layer < 32 ? 1u << layer : 0u};
    }
    /// The layers called `names`; names no layer has are left out.
    [[nodiscard]] static LayerMask GetMask(std::initializer_list<std::string_view> names) noexcept;

    /// Whether layer `layer` is in the set.
    [[nodiscard]] constexpr bool Contains(int layer) const noexcept {
        return layer >= 0 && layer < 32 && (value >> layer & 1u) != 0;
    }
    friend constexpr LayerMask operator|(LayerMask a, LayerMask b) noexcept { return {a.value | b.value}; }
    friend constexpr bool operator==(LayerMask, LayerMask) = default;
};

} // namespace platform
