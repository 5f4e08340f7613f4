#pragma once
// Reading what the game really played: the raw file SDL's disk audio driver writes (16-bit
// interleaved samples at the mixer's rate), the game's own WAV clips, and where in a recording
// a clip sounds and how loud (a matched filter by FFT, on a mono copy at a lower rate).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace e2e {

struct Recording {
    int sampleRate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;  // interleaved

    [[nodiscard]] double seconds() const;
};

// The disk driver's file: 16-bit little-endian samples, `channels` interleaved.
[[nodiscard]] Recording ReadRawRecording(const std::filesystem::path& file, int sampleRate,
                                         int channels);
// A 16-bit PCM WAV file; empty samples when it cannot be read.
[[nodiscard]] Recording ReadWav(const std::filesystem::path& file);

// Samples at full scale (the 16-bit extremes), where a sum was cut off.
[[nodiscard]] std::size_t ClippedSamples(const Recording& r);
[[nodiscard]] int PeakSample(const Recording& r);

// The sound as one channel at `rate` (a whole fraction of the recording's rate), full scale 1.
[[nodiscard]] std::vector<float> Mono(const Recording& r, int rate);

struct Match {
    double seconds = 0;      // where the clip starts in the searched sound
    double gain = 0;         // how loud it is there, relative to the clip itself
    double correlation = 0;  // how much of the sound there is the clip (1 = nothing else)
};

// Where `clip` sounds most strongly in `sound` (both mono, same rate), starting between
// `fromSeconds` and `toSeconds`.
[[nodiscard]] Match FindClip(const std::vector<float>& sound, const std::vector<float>& clip,
                             int rate, double fromSeconds, double toSeconds);

// Every place where `clip` sounds at `minGain` of its own level or louder, strongest first;
// soundings overlap by less than the clip's length.
[[nodiscard]] std::vector<Match> FindEvery(const std::vector<float>& sound,
                                           const std::vector<float>& clip, int rate,
                                           double minGain);

// How long `clip`, starting at `atSeconds` in `sound`, is heard from its beginning at
// `minGain` of its own level or louder, in seconds: until it was cut off, or its whole length.
[[nodiscard]] double HeardSeconds(const std::vector<float>& sound, const std::vector<float>& clip,
                                  int rate, double atSeconds, double minGain);

// How much of `sound` from `atSeconds` for the length of `clip` is `clip` (no search).
[[nodiscard]] Match MatchAt(const std::vector<float>& sound, const std::vector<float>& clip,
                            int rate, double atSeconds);

// Root mean square of `sound` over [fromSeconds, toSeconds).
[[nodiscard]] double Rms(const std::vector<float>& sound, int rate, double fromSeconds,
                         double toSeconds);

}  // namespace e2e
