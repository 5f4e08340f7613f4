// Sound building blocks shared by effects and music: enveloped tones, filtered noise, crackle,
// and a mixer that can wrap around so a looped clip has no seam.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "Wav.h"

namespace assetgen {

// Timbres. The bright ones keep few partials so that nothing sounds harsh.
enum class Wave { sine, triangle, square, saw, pluck, bell, marimba, musicbox, flute };

std::optional<Wave> ParseWave(std::string_view name);

enum class FilterMode { lowpass, bandpass, highpass };

std::optional<FilterMode> ParseFilterMode(std::string_view name);

// Amplitude over one note: a linear rise, an optional exponential fall (time constant `decay`,
// 0 = hold), and a linear fade to exactly zero over the last `release` seconds.
struct Envelope {
    double attack = 0.005;
    double decay = 0;
    double release = 0.02;
    double At(double t, double duration) const;
};

struct ToneSpec {
    Wave wave = Wave::sine;
    double startHz = 440;
    double endHz = 440;  // exponential glide from startHz over the note
    double duration = 0.1;
    Envelope envelope;
    double vibratoHz = 0;
    double vibratoSemitones = 0;
};

struct NoiseSpec {
    FilterMode mode = FilterMode::lowpass;
    double startCutoffHz = 4000;
    double endCutoffHz = 4000;
    double q = 0.7;
    double duration = 0.1;
    Envelope envelope;
    double cracklePerSecond = 0;  // 0 = steady noise; otherwise sparse random pops
};

// A tone at unit scale (peak at most 1).
Samples RenderTone(const ToneSpec& tone);

// Noise through a resonant filter; the same seed gives the same noise.
Samples RenderNoise(const NoiseSpec& noise, std::uint64_t seed);

double Peak(const Samples& samples);

// Scales so that the peak is `peak` (silence stays silence).
void NormalisePeak(Samples& samples, double peak);

// Sums clips into a fixed-length buffer. In looping mode a clip that runs past the end continues
// at the start, so the last sample joins the first exactly as any two neighbours do.
class Mixer {
  public:
    Mixer(std::size_t length, bool loop) : buffer_(length, 0.0f), loop_(loop) {}
    void Add(const Samples& clip, double startSeconds, double gain);
    Samples& buffer() { return buffer_; }

  private:
    Samples buffer_;
    bool loop_;
};

std::size_t SecondsToSamples(double seconds);

// Deterministic 64-bit generator for noise, pops and composition choices.
class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(seed ? seed : 0x9e3779b97f4a7c15ull) {}
    std::uint64_t Next();
    double Uniform();  // 0 <= x < 1
    int Below(int n);  // 0 <= x < n
    double Bipolar() { return Uniform() * 2.0 - 1.0; }

  private:
    std::uint64_t state_;
};

std::uint64_t HashText(std::string_view text, std::uint64_t seed = 0xcbf29ce484222325ull);

}  // namespace assetgen
