#pragma once
// The game's one source of random draws (seats, fish, waves, shuffles). Process-wide and
// seeded from the device at start; tests and the bot reseed it to replay a run exactly.
#include <cstdint>
#include <random>

namespace core {

class Random {
  public:
    static void Seed(std::uint32_t seed);
    // Back to a fresh seed from the device.
    static void SeedFromDevice();
    // The seed given last (a recording stores it so that a replay draws the same numbers).
    [[nodiscard]] static std::uint32_t seed();

    // Whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    [[nodiscard]] static int Range(int minInclusive, int maxExclusive);
    // Number in [minInclusive, maxInclusive].
    [[nodiscard]] static float Range(float minInclusive, float maxInclusive);
    // Number in [0, 1].
    [[nodiscard]] static float Value();
};

}  // namespace core
