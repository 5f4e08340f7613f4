/*
 * Turns one line of recipe text into a sound effect in two separate stages. Parsing reads the
 * words from left to right into clip settings and a list of layers, and gives up at the first
 * mistake with a message in the caller's error string. Rendering takes a finished recipe, makes
 * each layer once per repeat, mixes the results at their start times and sets the final level. The
 * length rules sit between the two: parsing uses them to check the limits, and rendering uses them
 * to size the buffer, so both must agree on when a layer ends.
 */
#include "EffectRecipe.h"

#include <algorithm>
#include <cmath>

#include "Text.h"

namespace assetgen {
namespace {

// Both ends are allowed values.
struct Range {
    double low;
    double high;
};

// Reads single settings into a layer. Its methods return false once the message is set, and the
// caller then drops the whole recipe, so a half-filled layer is never rendered. It keeps a
// reference to the error string, which must outlive it.
class LayerParser {
  public:
    explicit LayerParser(std::string& error) : error_(error) {}

    // Returns false so that a check can set the message and leave in one statement.
    bool Fail(std::string why) {
        error_ = std::move(why);
        return false;
    }

    // Writes `out` only when the value is accepted. The key serves just as a label in the message,
    // which is why the two halves of `vib` can pass names of their own.
    bool Number(std::string_view key, std::string_view value, Range range, double& out) {
        const auto number = ParseNumber(value);
        if (!number)
            return Fail("'" + std::string(key) + "' needs a number, got '" + std::string(value) +
                        "'");
        if (*number < range.low || *number > range.high)
            return Fail("'" + std::string(key) + "=" + std::string(value) + "' is outside " +
                        Format(range.low) + ".." + Format(range.high));
        out = *number;
        return true;
    }

    // "440", "A4" or a glide "C5>G5".
    bool Glide(std::string_view key, std::string_view value, Range range, double& from,
               double& to) {
        // One value gives a steady pitch with both ends equal; "C5>G5" fills them separately. The
        // values are collected first, so a bad second half does not leave `from` changed.
        const auto parts = Split(value, '>');
        if (parts.size() > 2) return Fail("'" + std::string(key) + "' takes one or two values");
        double values[2] = {0, 0};
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const auto hz = ParseFrequency(parts[i]);
            if (!hz)
                return Fail("'" + std::string(key) + "' needs Hz or a note name, got '" +
                            std::string(parts[i]) + "'");
            if (*hz < range.low || *hz > range.high)
                return Fail("'" + std::string(key) + "=" + std::string(value) + "' is outside " +
                            Format(range.low) + ".." + Format(range.high) + " Hz");
            values[i] = *hz;
        }
        from = values[0];
        to = parts.size() == 2 ? values[1] : values[0];
        return true;
    }

    // Reads steps split by commas, each a pitch, a chord or a rest with an optional length in
    // beats. "C4+E4:2,-:1" gives two notes sounding together for two beats, then one beat of
    // silence. Without a colon the step keeps its default length.
    bool Notes(std::string_view value, std::vector<SeqStep>& notes) {
        notes.clear();
        for (std::string_view item : Split(value, ',')) {
            SeqStep step;
            const auto fields = Split(item, ':');
            if (fields.size() > 2 || fields[0].empty())
                return Fail("bad note '" + std::string(item) + "'");
            if (fields.size() == 2) {
                const auto beats = ParseNumber(fields[1]);
                if (!beats || *beats <= 0 || *beats > 64)
                    return Fail("bad note length in '" + std::string(item) + "'");
                step.beats = *beats;
            }
            // A rest is stored as a step without pitches; SeqLength and RenderSeq still move time
            // on for it.
            if (fields[0] != "-") {
                for (std::string_view pitch : Split(fields[0], '+')) {
                    const auto hz = ParseFrequency(pitch);
                    if (!hz || *hz < 20 || *hz > 10000)
                        return Fail("bad note '" + std::string(item) + "'");
                    step.hz.push_back(*hz);
                }
            }
            notes.push_back(std::move(step));
        }
        return true;
    }

    // std::to_string writes six decimals, so 1.500000 becomes 1.5 and 20.000000 becomes 20. The
    // point stops the zeros of a whole number from being stripped and is itself removed last.
    static std::string Format(double v) {
        std::string s = std::to_string(v);
        while (s.size() > 1 && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    }

    // Tries the settings shared by the layer kinds first, then those of the layer's own kind. A
    // key that belongs to another kind, such as `notes` on a tone, matches nothing and ends in the
    // message at the bottom. A repeated key overwrites the earlier value.
    bool Apply(Layer& layer, std::string_view key, std::string_view value) {
        const bool tonal = layer.kind == LayerKind::tone || layer.kind == LayerKind::seq;
        const bool noisy = layer.kind == LayerKind::noise || layer.kind == LayerKind::crackle;
        double v = 0;
        if (key == "at") return Number(key, value, {0, 10}, layer.start);
        if (key == "vol") return Number(key, value, {0, 1}, layer.volume);
        if (key == "att" || key == "decay" || key == "rel") {
            if (!Number(key, value, {0, 10}, v)) return false;
            // Both specs get the value, so the layer kind does not matter here; rendering reads
            // the one that fits.
            for (Envelope* e : {&layer.tone.envelope, &layer.noise.envelope}) {
                if (key == "att") e->attack = v;
                if (key == "decay") e->decay = v;
                if (key == "rel") e->release = v;
            }
            return true;
        }
        // A seq takes its length from its notes, so `dur` on one is rejected as unknown.
        if (key == "dur" && layer.kind != LayerKind::seq) {
            if (!Number(key, value, {0.005, 10}, v)) return false;
            // Both must be set together: Layer::End reads the tone duration even for noise and
            // crackle layers.
            layer.tone.duration = layer.noise.duration = v;
            return true;
        }
        if (key == "rep") {
            if (!Number(key, value, {1, 64}, v)) return false;
            // Refuses 2.5 instead of quietly cutting it to 2.
            if (v != std::floor(v)) return Fail("'rep' needs a whole number");
            layer.repeats = static_cast<int>(v);
            return true;
        }
        if (key == "gap") return Number(key, value, {0, 10}, layer.gap);
        if (key == "step") return Number(key, value, {-24, 24}, layer.stepSemitones);
        if (key == "fade") return Number(key, value, {0, 2}, layer.fade);
        if (key == "seed") {
            // A double holds whole numbers exactly up to this limit, so different whole seeds stay
            // different.
            if (!Number(key, value, {0, 1e15}, v)) return false;
            layer.seed = static_cast<std::uint64_t>(v);
            return true;
        }
        if (tonal && key == "wave") {
            const auto wave = ParseWave(value);
            if (!wave) return Fail("unknown wave '" + std::string(value) + "'");
            layer.tone.wave = *wave;
            return true;
        }
        if (tonal && key == "vib") {
            const auto parts = Split(value, ':');
            if (parts.size() != 2)
                return Fail("'vib' is rate:semitones, got '" + std::string(value) + "'");
            return Number("vib rate", parts[0], {0, 30}, layer.tone.vibratoHz) &&
                   Number("vib depth", parts[1], {0, 12}, layer.tone.vibratoSemitones);
        }
        if (layer.kind == LayerKind::tone && key == "f")
            return Glide(key, value, {20, 10000}, layer.tone.startHz, layer.tone.endHz);
        if (layer.kind == LayerKind::seq) {
            if (key == "notes") return Notes(value, layer.notes);
            if (key == "beat") return Number(key, value, {0.01, 2}, layer.beatSeconds);
            if (key == "legato") return Number(key, value, {0.05, 1.5}, layer.legato);
            if (key == "ring") return Number(key, value, {0, 5}, layer.ringSeconds);
        }
        if (noisy) {
            if (key == "mode") {
                const auto mode = ParseFilterMode(value);
                if (!mode)
                    return Fail("unknown filter mode '" + std::string(value) + "' (lp, bp, hp)");
                layer.noise.mode = *mode;
                return true;
            }
            if (key == "cut")
                return Glide(key, value, {20, 11000}, layer.noise.startCutoffHz,
                             layer.noise.endCutoffHz);
            if (key == "q") return Number(key, value, {0.1, 20}, layer.noise.q);
            if (layer.kind == LayerKind::crackle && key == "rate")
                return Number(key, value, {1, 5000}, layer.noise.cracklePerSecond);
        }
        return Fail("unknown setting '" + std::string(key) + "' for this layer");
    }

  private:
    std::string& error_;
};

// The longer of the played length and the ring time. One beat of 0.25 s at legato 0.8 plays for
// 0.2 s, but a ring of 0.5 s stretches it to 0.5 s, over the start of the next note.
double SeqNoteSeconds(const Layer& layer, const SeqStep& step) {
    return std::max(step.beats * layer.beatSeconds * layer.legato, layer.ringSeconds);
}

// Finds when the last sound stops, not when the last beat ends, so closing rests add nothing. The
// maximum is needed because an early note can outlast a later one: with 1 s beats and legato 1.5,
// a 4-beat note ends at 6 s and the 1-beat note after it at 5.5 s.
double SeqLength(const Layer& layer) {
    double t = 0;
    double end = 0;
    for (const SeqStep& step : layer.notes) {
        if (!step.hz.empty()) end = std::max(end, t + SeqNoteSeconds(layer, step));
        t += step.beats * layer.beatSeconds;
    }
    return end;
}

Samples RenderSeq(const Layer& layer, double transpose) {
    // The extra sample keeps the buffer from being empty when the steps are all rests. Looping is
    // off here because wrapping is left to the mix of the whole clip.
    Mixer mix(SecondsToSamples(SeqLength(layer)) + 1, false);
    double t = 0;
    for (const SeqStep& step : layer.notes) {
        for (double hz : step.hz) {
            // Each note starts from the layer's own wave, vibrato and envelope; only pitch and
            // length are replaced.
            ToneSpec tone = layer.tone;
            tone.startHz = tone.endHz = hz * transpose;
            tone.duration = SeqNoteSeconds(layer, step);
            mix.Add(RenderTone(tone), t, 1.0);
        }
        // Time moves by the plain beat length without legato or ring, so those change how notes
        // overlap but not the rhythm.
        t += step.beats * layer.beatSeconds;
    }
    return std::move(mix.buffer());
}

}  // namespace

// The last repeat decides the end: from 0 s, three repeats of a 0.1 s sound with a gap of 0.2 s
// end at 2 * 0.2 + 0.1 = 0.5 s. The gap is counted from start to start.
double Layer::End() const {
    const double one = kind == LayerKind::seq ? SeqLength(*this) : tone.duration;
    return start + (repeats - 1) * gap + one;
}

// A given `len` wins even when layers run longer, which lets a looping clip have a tail that
// reaches past its end.
double EffectRecipe::Duration() const {
    if (lengthSeconds > 0) return lengthSeconds;
    double end = 0;
    for (const Layer& layer : layers) end = std::max(end, layer.End());
    return end;
}

// Words without `=` open a new layer, and settings go to the layer opened last. In "gain=0.5 tone
// f=A4 noise cut=800" the gain belongs to the clip, f to the tone and cut to the noise. On failure
// the result is empty and `error` says why.
std::optional<EffectRecipe> ParseEffectRecipe(std::string_view text, const LengthLimits& limits,
                                              std::string& error) {
    LayerParser parser(error);
    EffectRecipe recipe;
    for (std::string_view word : SplitWhitespace(text)) {
        const std::size_t eq = word.find('=');
        if (eq == std::string_view::npos) {
            Layer layer;
            if (word == "tone")
                layer.kind = LayerKind::tone;
            else if (word == "noise")
                layer.kind = LayerKind::noise;
            else if (word == "crackle") {
                layer.kind = LayerKind::crackle;
                // Set when the layer opens, so that a later `rate` can replace it.
                layer.noise.cracklePerSecond = 60;
            } else if (word == "seq")
                layer.kind = LayerKind::seq;
            else {
                error =
                    "unknown layer kind '" + std::string(word) + "' (tone, noise, crackle, seq)";
                return std::nullopt;
            }
            recipe.layers.push_back(layer);
            continue;
        }
        const std::string_view key = word.substr(0, eq);
        const std::string_view value = word.substr(eq + 1);
        // Once a layer is open, clip settings are no longer looked for here, so a late `len` is
        // refused by Apply as unknown.
        if (recipe.layers.empty()) {
            // Settings of the whole clip come before the first layer.
            double v = 0;
            if (key == "len") {
                if (!parser.Number(key, value, {0.01, 60}, recipe.lengthSeconds))
                    return std::nullopt;
            } else if (key == "gain") {
                if (!parser.Number(key, value, {0.05, 1}, recipe.gain)) return std::nullopt;
            } else if (key == "loop") {
                if (!parser.Number(key, value, {0, 1}, v)) return std::nullopt;
                recipe.loop = v >= 0.5;
            } else {
                error = "unknown clip setting '" + std::string(key) + "' (len, gain, loop)";
                return std::nullopt;
            }
            continue;
        }
        if (!parser.Apply(recipe.layers.back(), key, value)) return std::nullopt;
    }
    if (recipe.layers.empty()) {
        error = "no layer (tone, noise, crackle or seq)";
        return std::nullopt;
    }
    // Has to wait for the last word, since `notes` may come anywhere after `seq`.
    for (const Layer& layer : recipe.layers)
        if (layer.kind == LayerKind::seq && layer.notes.empty()) {
            error = "a seq layer needs notes=";
            return std::nullopt;
        }
    if (recipe.loop && recipe.lengthSeconds <= 0) {
        error = "a looping clip needs len=";
        return std::nullopt;
    }
    // Checked last because the length depends on the complete set of layers. Lengths equal to a
    // limit pass.
    const double duration = recipe.Duration();
    if (duration < limits.minSeconds || duration > limits.maxSeconds) {
        error = "length " + LayerParser::Format(duration) + " s is outside " +
                LayerParser::Format(limits.minSeconds) + ".." +
                LayerParser::Format(limits.maxSeconds) + " s";
        return std::nullopt;
    }
    return recipe;
}

// Expects a recipe that passed ParseEffectRecipe. The same recipe and seed lead to the same layer
// seeds, and `vol` balances the layers against each other while `gain` sets the level of the
// finished clip.
Samples RenderEffect(const EffectRecipe& recipe, std::uint64_t seed) {
    Mixer mix(SecondsToSamples(recipe.Duration()), recipe.loop);
    for (std::size_t i = 0; i < recipe.layers.size(); ++i) {
        const Layer& layer = recipe.layers[i];
        // A seed written in the recipe wins, even 0. Otherwise the layer's position is mixed in,
        // so two noise layers in one clip do not get the same seed.
        const std::uint64_t layerSeed = layer.seed ? *layer.seed : seed + 0x9e37 * (i + 1);
        double volume = layer.volume;
        // With vol 0.8 and fade 0.5 the repeats come out at 0.8, 0.4 and 0.2.
        for (int r = 0; r < layer.repeats; ++r, volume *= layer.fade) {
            // Twelve semitones double the frequency: with a step of 2, the fourth repeat is 6
            // semitones up, a factor of about 1.414.
            const double transpose = std::pow(2.0, r * layer.stepSemitones / 12.0);
            Samples clip;
            switch (layer.kind) {
                case LayerKind::tone: {
                    ToneSpec tone = layer.tone;
                    // Scaling both ends by the same factor keeps the interval of a glide.
                    tone.startHz *= transpose;
                    tone.endHz *= transpose;
                    clip = RenderTone(tone);
                    break;
                }
                case LayerKind::noise:
                case LayerKind::crackle: {
                    NoiseSpec noise = layer.noise;
                    noise.startCutoffHz *= transpose;
                    noise.endCutoffHz *= transpose;
                    // Adding the repeat number gives each burst its own seed. At most 64 repeats
                    // fit between the derived seeds of neighbouring layers, which lie 40503 apart.
                    clip = RenderNoise(noise, layerSeed + static_cast<std::uint64_t>(r));
                    break;
                }
                case LayerKind::seq:
                    clip = RenderSeq(layer, transpose);
                    break;
            }
            // Done before mixing, so `vol` means the peak of the layer and does not depend on how
            // loud its wave or filter comes out.
            NormalisePeak(clip, volume);
            mix.Add(clip, layer.start + r * layer.gap, 1.0);
        }
    }
    Samples out = std::move(mix.buffer());
    NormalisePeak(out, kMaxPeak * recipe.gain);
    // A looping clip keeps its ends as they are, since a fade would leave a dip at each turn.
    if (!recipe.loop) {
        // A few milliseconds of fade so that no clip starts or stops with a click.
        const std::size_t edge = std::min<std::size_t>(SecondsToSamples(0.003), out.size() / 2);
        for (std::size_t i = 0; i < edge; ++i) {
            // Starts at 0, so the first and the last sample become exactly zero.
            const float k = static_cast<float>(i) / static_cast<float>(edge);
            out[i] *= k;
            out[out.size() - 1 - i] *= k;
        }
    }
    return out;
}

}  // namespace assetgen
