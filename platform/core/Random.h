#pragma once
// Random numbers from one seeded generator, so a headless run with a given seed plays the same
// every time. The mapping to ranges is our own, not the standard library's distributions,
// whose results differ between library versions.

#include <cstdint>

namespace platform {

class Random {
public:
    /// Restarts the sequence from `seed`.
    static void InitState(std::uint32_t seed) noexcept;
    /// A float in [0, 1).
    [[nodiscard]] static float value() noexcept;
    /// A float in [min, max] (either order).
    [[nodiscard]] static float Range(float min, float max) noexcept;
    /// An int in [min, max): `max` is excluded; `min` when the range is empty.
    [[nodiscard]] static int Range(int min, int max) noexcept;
    /// The next raw 32-bit value.
    [[nodiscard]] static std::uint32_t Next() noexcept;
};

} // namespace platform
