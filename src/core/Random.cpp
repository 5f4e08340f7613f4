/*
 * Feeds every draw from one process-wide generator and keeps its seed beside it, so that a run can
 * be repeated.
 */
#include "core/Random.h"

namespace core {

namespace {
std::uint32_t& LastSeed() {
    static std::uint32_t seed = std::random_device{}();
    return seed;
}
std::mt19937& Source() {
    static std::mt19937 generator{LastSeed()};
    return generator;
}
}  // namespace

void Random::Seed(std::uint32_t seed) {
    LastSeed() = seed;
    Source().seed(seed);
}

void Random::SeedFromDevice() {
    Seed(std::random_device{}());
}

std::uint32_t Random::seed() {
    (void)Source();
    return LastSeed();
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, so the upper bound drops by one: Range(0, 3) draws 0, 1
    // or 2.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Source());
}

float Random::Range(float minInclusive, float maxInclusive) {
    // Written as a negation so that a NaN bound also returns minInclusive.
    if (!(maxInclusive > minInclusive)) return minInclusive;
    return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(Source());
}

float Random::Value() {
    return Range(0.0f, 1.0f);
}

}  // namespace core
