#pragma once
// The format and length of a RIFF/WAVE file, read from its header alone, so that headless
// runs know every clip's length without decoding or playing it.
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

struct WavInfo {
    int channels = 0;
    int sampleRate = 0;  // frames per second
    int bitsPerSample = 0;
    std::uint64_t frames = 0;
    double lengthSeconds = 0;
};

// Nothing when the file is missing, not a WAVE file or its header is damaged.
[[nodiscard]] std::optional<WavInfo> ReadWavInfo(const std::string& filePath);

}  // namespace engine
