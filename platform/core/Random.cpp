/*
 * Keeps one generator for the whole process and maps its 32-bit output to floats and ints. Callers
 * share that state, so a run repeats only if the same draws happen in the same order after
 * seeding.
 */
#include "platform/core/Random.h"

namespace platform {
namespace {

// xoshiro128** by Blackman and Vigna: small, fast, and the same on every platform.
struct Generator {
    // The state used until InitState is called; it must not be all zeros, or the generator would
    // return zero forever.
    std::uint32_t s[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x71374491u};

    static std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

    std::uint32_t Next() {
        const std::uint32_t result = Rotl(s[1] * 5, 7) * 9;
        const std::uint32_t t = s[1] << 9;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 11);
        return result;
    }

    void Seed(std::uint32_t seed) {
        // splitmix32 spreads one word over the four of state.
        std::uint32_t z = seed;
        for (auto& word : s) {
            z += 0x9E3779B9u;
            std::uint32_t x = z;
            x = (x ^ (x >> 16)) * 0x85EBCA6Bu;
            x = (x ^ (x >> 13)) * 0xC2B2AE35u;
            word = x ^ (x >> 16);
        }
    }
};

Generator& State() {
    static Generator generator;
    return generator;
}

} // namespace

void Random::InitState(std::uint32_t seed) noexcept { State().Seed(seed); }

std::uint32_t Random::Next() noexcept { return State().Next(); }

// A float holds 24 bits exactly, so the largest result stays just below 1.
float Random::value() noexcept { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }

float Random::Range(float min, float max) noexcept {
    const float t = static_cast<float>(Next() >> 8) * (1.0f / 16777215.0f); // [0, 1] inclusive
    return min + (max - min) * t;
}

int Random::Range(int min, int max) noexcept {
    // Returns without drawing, so an empty range does not advance the sequence.
    if (max <= min) return min;
    // Widened first because max - min can overflow an int.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // The high word of the product scales the draw: with span 6, 0x80000000 gives 3.
    return static_cast<int>(min +
                            static_cast<std::int64_t>((static_cast<std::uint64_t>(Next()) * span) >> 32));
}

} // namespace platform
