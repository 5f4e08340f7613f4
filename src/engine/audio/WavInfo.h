#pragma once
// The format and length of a sound file (RIFF/WAVE, or Ogg Vorbis as the web build ships), read
// from its headers alone, so that headless runs know every clip's length without decoding it.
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
// The same for an Ogg Vorbis file: the length is the granule position of its last page, which
// the encoder sets to the exact number of frames.
[[nodiscard]] std::optional<WavInfo> ReadOggInfo(const std::string& filePath);
// Either of the two, told apart by the file's first bytes.
[[nodiscard]] std::optional<WavInfo> ReadSoundInfo(const std::string& filePath);

}  // namespace engine
