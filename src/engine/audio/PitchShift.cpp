/*
 * Resamples by walking the input in steps of `pitch` frames and blending the two frames around
 * each position, channel by channel.
 */
#include "engine/audio/PitchShift.h"

#include <cmath>

namespace engine {

std::vector<std::int16_t> PitchShifted(const std::int16_t* samples, std::size_t frames,
                                       std::size_t channels, float pitch) {
    if (!samples || frames == 0 || channels == 0 || !(pitch > 0)) return {};
    // Keeps the last position inside the input: 5 frames at pitch 2 give floor(4 / 2) + 1 = 3
    // frames, read at 0, 2 and 4.
    const auto outFrames =
        static_cast<std::size_t>(std::floor(static_cast<double>(frames - 1) / pitch)) + 1;
    std::vector<std::int16_t> out(outFrames * channels);
    for (std::size_t i = 0; i < outFrames; ++i) {
        const double at = static_cast<double>(i) * pitch;
        const auto before = static_cast<std::size_t>(at);
        // The last frame has no successor and is blended with itself.
        const std::size_t after = before + 1 < frames ? before + 1 : before;
        const double share = at - static_cast<double>(before);
        for (std::size_t c = 0; c < channels; ++c) {
            const double a = samples[before * channels + c];
            const double b = samples[after * channels + c];
            out[i * channels + c] = static_cast<std::int16_t>(std::lround(a + (b - a) * share));
        }
    }
    return out;
}

}  // namespace engine
