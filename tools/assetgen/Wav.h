// 16-bit mono PCM WAV files: the only audio format the game's clips use.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace assetgen {

inline constexpr int kSampleRate = 22050;

// Float samples in -1..1 at kSampleRate, one channel.
using Samples = std::vector<float>;

struct WavData {
    int sampleRate = kSampleRate;
    Samples samples;  // mixed down to one channel
};

// Clamps to -1..1 and rounds to 16 bits.
std::vector<std::int16_t> ToPcm16(const Samples& samples);

// Writes a 16-bit mono WAV through a temporary file that replaces `path` only when complete, so
// an interrupted run never leaves a half-written clip. Returns an error text, empty on success.
std::string WriteWav(const std::filesystem::path& path, const Samples& samples,
                     int sampleRate = kSampleRate);

// Reads an 8- or 16-bit PCM WAV of one or two channels. A data chunk whose size field runs past
// the end of the file (a writer that never came back to fix it) is read up to the end.
std::optional<WavData> ReadWav(const std::filesystem::path& path, std::string* error);

}  // namespace assetgen
