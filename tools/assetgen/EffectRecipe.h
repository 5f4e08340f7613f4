// Short sounds described as layers of tones, noise, crackle and note sequences.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Synth.h"

namespace assetgen {

enum class LayerKind { tone, noise, crackle, seq };

struct SeqStep {
    std::vector<double> hz;  // several = a chord; none = a rest
    double beats = 1;
};

struct Layer {
    LayerKind kind = LayerKind::tone;
    ToneSpec tone;
    NoiseSpec noise;
    double start = 0;     // seconds from the start of the clip
    double volume = 0.8;  // peak of this layer relative to the others
    int repeats = 1;
    double gap = 0.1;          // seconds between repeats
    double stepSemitones = 0;  // each repeat is transposed by this much
    double fade = 1;           // each repeat's volume is multiplied by this
    std::vector<SeqStep> notes;
    double beatSeconds = 0.12;
    double legato = 0.9;
    double ringSeconds = 0;
    std::optional<std::uint64_t> seed;

    double End() const;
};

struct EffectRecipe {
    std::vector<Layer> layers;
    double lengthSeconds = 0;  // 0 = until the last layer ends
    bool loop = false;         // loop clips wrap their tails to the start
    double gain = 1;           // final peak relative to the loudest allowed

    double Duration() const;
};

struct LengthLimits {
    double minSeconds = 0.05;
    double maxSeconds = 1.5;
};

// The loudest any clip is written: -3 dBFS.
inline constexpr double kMaxPeak = 0.707;

// Parses a recipe; on failure returns nothing and says why in `error`.
std::optional<EffectRecipe> ParseEffectRecipe(std::string_view text, const LengthLimits& limits,
                                              std::string& error);

// Renders at kSampleRate. The same recipe and seed always give the same samples.
Samples RenderEffect(const EffectRecipe& recipe, std::uint64_t seed);

}  // namespace assetgen
