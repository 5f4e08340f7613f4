#pragma once
// A sound played faster or slower, as a tape would: `pitch` 2 is an octave higher and half as
// long. Samples are 16-bit, `channels` interleaved; between two samples the value is taken on
// the straight line joining them.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Empty for no samples, no channels or a pitch that is not above 0.
[[nodiscard]] std::vector<std::int16_t> PitchShifted(const std::int16_t* samples,
                                                     std::size_t frames, std::size_t channels,
                                                     float pitch);

}  // namespace engine
