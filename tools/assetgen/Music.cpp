/*
 * Turns a line of key=value words into a recipe and the recipe into a finished loop of samples.
 * The parser starts from the recipe's defaults, checks each value, then checks what depends on
 * several keys together. Rendering asks the composer for each part as notes counted in steps,
 * converts steps to seconds, and mixes the rendered tones with drum clips. The composer thinks in
 * scale indices, where 7 is one octave up, and makes MIDI notes only at the end. Much of its
 * indexing relies on pattern lengths and bar counts that the parser has checked.
 */
#include "Music.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "EffectRecipe.h"
#include "Text.h"

namespace assetgen {
namespace {

// Four beats of four steps. The rhythm tables, the 16-character patterns and the swing rule are
// all written for this value, so it cannot be changed alone.
constexpr int kStepsPerBar = 16;

// Semitones above the tonic. Each scale has seven entries, and the composer's `% 7` and `+ 7`
// octave arithmetic depends on that.
std::optional<std::vector<int>> ScaleNamed(std::string_view name) {
    if (name == "major") return std::vector<int>{0, 2, 4, 5, 7, 9, 11};
    if (name == "minor") return std::vector<int>{0, 2, 3, 5, 7, 8, 10};
    if (name == "dorian") return std::vector<int>{0, 2, 3, 5, 7, 9, 10};
    if (name == "mixolydian") return std::vector<int>{0, 2, 4, 5, 7, 9, 10};
    return std::nullopt;
}

// Letter case is ignored, so "vi7" and "VI7" both give degree 5 with a seventh; whether a chord
// sounds major or minor follows from the scale. A lone "7" leaves an empty numeral, which matches
// nothing and fails.
std::optional<Chord> ParseRoman(std::string_view text) {
    Chord chord;
    if (!text.empty() && text.back() == '7') {
        chord.seventh = true;
        text.remove_suffix(1);
    }
    std::string upper(text);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    static const char* kNumerals[] = {"I", "II", "III", "IV", "V", "VI", "VII"};
    for (int d = 0; d < 7; ++d)
        if (upper == kNumerals[d]) {
            chord.degree = d;
            return chord;
        }
    return std::nullopt;
}

bool PatternOk(std::string_view pattern, std::size_t length, std::string_view allowed) {
    if (pattern.size() != length) return false;
    return std::all_of(pattern.begin(), pattern.end(),
                       [&](char c) { return allowed.find(c) != std::string_view::npos; });
}

// One bar's rhythm: (start step, length in steps).
using Rhythm = std::vector<std::pair<int, int>>;

// Every rhythm starts on step 0 and stays inside its 16 steps. The ending rhythms replace the
// feel's own in a section's last bar and close on a note of 8 or 12 steps. Melody picks a row at
// random by the table's size, so adding or moving rows changes the tunes that existing seeds give.
const std::vector<Rhythm>& RhythmsFor(MusicRecipe::Feel feel, bool ending) {
    static const std::vector<Rhythm> calm = {{{0, 8}, {8, 8}},
                                             {{0, 4}, {4, 4}, {8, 8}},
                                             {{0, 12}, {12, 4}},
                                             {{0, 4}, {4, 4}, {8, 4}, {12, 4}}};
    static const std::vector<Rhythm> even = {{{0, 4}, {4, 4}, {8, 4}, {12, 4}},
                                             {{0, 4}, {4, 2}, {6, 2}, {8, 4}, {12, 4}},
                                             {{0, 2}, {2, 2}, {4, 4}, {8, 2}, {10, 2}, {12, 4}},
                                             {{0, 6}, {6, 2}, {8, 8}},
                                             {{0, 4}, {4, 4}, {8, 2}, {10, 2}, {12, 2}, {14, 2}}};
    static const std::vector<Rhythm> bouncy = {{{0, 3}, {3, 1}, {4, 3}, {7, 1}, {8, 4}, {12, 4}},
                                               {{0, 2}, {2, 2}, {4, 3}, {7, 1}, {8, 8}},
                                               {{0, 3}, {3, 3}, {6, 2}, {8, 3}, {11, 1}, {12, 4}},
                                               {{0, 4}, {6, 2}, {8, 2}, {10, 2}, {12, 4}}};
    static const std::vector<Rhythm> endings = {
        {{0, 4}, {4, 4}, {8, 8}}, {{0, 8}, {8, 8}}, {{0, 4}, {4, 12}}};
    if (ending) return endings;
    switch (feel) {
        case MusicRecipe::Feel::calm:
            return calm;
        case MusicRecipe::Feel::even:
            return even;
        case MusicRecipe::Feel::bouncy:
            return bouncy;
    }
    return even;
}

// Free of tempo and swing; RenderMusic applies both when it places the note.
struct NoteEvent {
    int step;    // from the start of the track
    int length;  // in steps
    int midi;
};

// Writes the parts as notes without rendering any sound. Melody, Bass, Pad and Arpeggio all take
// their harmony from ChordAt, so they agree on the chord of each bar.
class Composer {
  public:
    explicit Composer(const MusicRecipe& r) : r_(r) {}

    // Splits the index into octave and degree, rounding the octave down so that indices below the
    // tonic work too. In major with base 72, index -1 gives octave -1 and degree 6, so 72 - 12 +
    // 11 = 71; plain integer division would give octave 0 and a negative array index.
    int Midi(int scaleIndex, int base) const {
        const int size = static_cast<int>(r_.scale.size());
        const int octave = scaleIndex >= 0 ? scaleIndex / size : -((-scaleIndex + size - 1) / size);
        const int degree = scaleIndex - octave * size;
        return base + 12 * octave + r_.scale[static_cast<std::size_t>(degree)];
    }

    // The progression repeats for as long as the track lasts. With four chords of two bars each,
    // bar 9 gives 9 / 2 = 4, and 4 % 4 = 0, the first chord again.
    const Chord& ChordAt(int bar) const {
        const std::size_t i = static_cast<std::size_t>(bar / r_.chordBars) % r_.progression.size();
        return r_.progression[i];
    }

    // Stacks every second scale degree on the root, so V gives 4, 6, 8. Indices may pass 6: Midi
    // then moves them up an octave, while callers that want one octave fold them with `% 7`.
    std::vector<int> ChordIndices(const Chord& chord) const {
        std::vector<int> tones = {chord.degree, chord.degree + 2, chord.degree + 4};
        if (chord.seventh) tones.push_back(chord.degree + 6);
        return tones;
    }

    // A walk over scale indices, tied to the chord at the strong points of each bar and moving by
    // small steps between them.
    std::vector<NoteEvent> Melody() const {
        std::vector<NoteEvent> notes;
        const int sections = static_cast<int>(r_.form.size());
        const int sectionBars = r_.bars / sections;
        // Bounds as scale indices: from one step below the tonic to the third an octave above it.
        // In major with key 72 that is MIDI 71 to 88.
        constexpr int kLow = -1;
        constexpr int kHigh = 9;
        for (int s = 0; s < sections; ++s) {
            // Seeded afresh for each section from the recipe's seed and the section's letter,
            // which is what makes equal letters start the same series of choices. One generator
            // for the whole track would give each A its own tune. The notes still follow the
            // chords of their own bars, so repeats match exactly only where the progression lines
            // up with the sections.
            Random random(r_.seed * 1000003ull + static_cast<unsigned char>(r_.form[s]));
            int current = 2;
            const bool lastSection = s == sections - 1;
            for (int b = 0; b < sectionBars; ++b) {
                const int bar = s * sectionBars + b;
                const bool ending = b == sectionBars - 1;
                const auto& rhythms = RhythmsFor(r_.feel, ending);
                const Rhythm& rhythm =
                    rhythms[static_cast<std::size_t>(random.Below(int(rhythms.size())))];
                const std::vector<int> chordTones = ChordIndices(ChordAt(bar));
                for (std::size_t n = 0; n < rhythm.size(); ++n) {
                    const auto [start, length] = rhythm[n];
                    const bool last = ending && n + 1 == rhythm.size();
                    if (last && lastSection) {
                        // The final note of the track goes to the nearest root of its chord, with
                        // no random choice.
                        current = NearestChordTone(current, {chordTones[0]}, kLow, kHigh, 0);
                    } else if (start % 8 == 0 || n == 0 || last) {
                        // Steps 0 and 8, a bar's first note and a section's last note take a chord
                        // tone. The random 0 or 1 picks the nearest or the second nearest; always
                        // taking the nearest would repeat the current note whenever it is already
                        // in the chord.
                        current =
                            NearestChordTone(current, chordTones, kLow, kHigh, random.Below(2));
                    } else {
                        // Single steps appear twice and double steps once, so four moves in six go
                        // to a neighbouring degree.
                        static constexpr int kSteps[] = {-2, -1, -1, 1, 1, 2};
                        int step = kSteps[random.Below(6)];
                        // Near either bound, about half of the outward moves are turned back, so
                        // the tune does not stick at the clamp. The random draw comes last in each
                        // condition and happens only if the other tests pass; reordering them
                        // would alter the later draws and so the tune of a given seed.
                        if (current > 6 && step > 0 && random.Below(2)) step = -step;
                        if (current < 1 && step < 0 && random.Below(2)) step = -step;
                        current = std::clamp(current + step, kLow, kHigh);
                        if (r_.pentatonic) current = AvoidSemitoneSteps(current);
                    }
                    notes.push_back(
                        {bar * kStepsPerBar + start, length, Midi(current, r_.keyMidi)});
                }
            }
        }
        return notes;
    }

    // Each of the eight pattern characters covers two steps. 'r', 'f', 't' and 'o' play the root,
    // fifth, third and upper root; '.' and '-' start nothing. The pattern must hold eight
    // characters, as it is indexed without a check.
    std::vector<NoteEvent> Bass() const {
        std::vector<NoteEvent> notes;
        for (int bar = 0; bar < r_.bars; ++bar) {
            const Chord& chord = ChordAt(bar);
            const int root = Midi(chord.degree % 7, r_.keyMidi - 24);
            for (int i = 0; i < 8; ++i) {
                const char c = r_.bassPattern[static_cast<std::size_t>(i)];
                int midi = 0;
                switch (c) {
                    case 'r':
                        midi = root;
                        break;
                    case 'f':
                        midi = Midi(chord.degree % 7 + 4, r_.keyMidi - 24);
                        break;
                    case 't':
                        midi = Midi(chord.degree % 7 + 2, r_.keyMidi - 24);
                        break;
                    case 'o':
                        midi = root + 12;
                        break;
                    default:
                        continue;
                }
                // Each '-' right after a note holds it for two more steps, up to the end of the
                // bar at most. In "r--.f..." the root lasts 2 + 2 + 2 = 6 steps and the fifth
                // lasts 2.
                int length = 2;
                for (int j = i + 1; j < 8 && r_.bassPattern[static_cast<std::size_t>(j)] == '-';
                     ++j)
                    length += 2;
                notes.push_back({bar * kStepsPerBar + i * 2, length, midi});
            }
        }
        return notes;
    }

    // One held chord for every `chordBars` bars. Folding with `% 7` keeps all tones within one
    // octave: V, with indices 4, 6, 8, sounds as 4, 6, 1, its fifth below the root.
    std::vector<NoteEvent> Pad() const {
        std::vector<NoteEvent> notes;
        for (int bar = 0; bar < r_.bars; bar += r_.chordBars) {
            for (int index : ChordIndices(ChordAt(bar)))
                notes.push_back({bar * kStepsPerBar, r_.chordBars * kStepsPerBar,
                                 Midi(index % 7, r_.keyMidi - 12)});
        }
        return notes;
    }

    // Digits 0 to 2 pick root, third and fifth, and 3 is the root an octave up, even when the
    // chord has a seventh. For V, '3' gives index 4 + 7 = 11, in major 19 semitones above the
    // base. Notes last two steps, so those on adjacent steps overlap.
    std::vector<NoteEvent> Arpeggio() const {
        std::vector<NoteEvent> notes;
        for (int bar = 0; bar < r_.bars; ++bar) {
            const std::vector<int> tones = ChordIndices(ChordAt(bar));
            for (int i = 0; i < kStepsPerBar; ++i) {
                const char c = r_.arpPattern[static_cast<std::size_t>(i)];
                if (c < '0' || c > '3') continue;
                const int pick = c - '0';
                const int index = pick < 3 ? tones[static_cast<std::size_t>(pick)] : tones[0] + 7;
                notes.push_back({bar * kStepsPerBar + i, 2, Midi(index, r_.keyMidi - 12)});
            }
        }
        return notes;
    }

  private:
    // Lists every octave of the chord tones inside the bounds and sorts by distance, the lower
    // index first on a tie. From 2 with tones 0, 2, 4 the order starts 2, 0, 4, so `pickSecond` 0
    // stays on 2 and 1 moves to 0. Five octaves reach from -14 to 20, well past the melody's
    // range.
    int NearestChordTone(int from, const std::vector<int>& chordTones, int low, int high,
                         int pickSecond) const {
        std::vector<std::pair<int, int>> candidates;  // (distance, index)
        for (int octave = -2; octave <= 2; ++octave)
            for (int tone : chordTones) {
                const int index = tone % 7 + octave * 7;
                if (index >= low && index <= high)
                    candidates.push_back({std::abs(index - from), index});
            }
        std::sort(candidates.begin(), candidates.end());
        // With no tone in range the melody stays where it is; this also keeps `size() - 1` below
        // from wrapping around.
        if (candidates.empty()) return from;
        const std::size_t pick =
            std::min<std::size_t>(static_cast<std::size_t>(pickSecond), candidates.size() - 1);
        return candidates[pick].second;
    }

    // Moves 3 to 2 and 6 to 5, so the result is never the other excluded degree. Adding 7 before
    // the second modulo is for negative indices, because -1 % 7 is -1 in C++ and must count as
    // degree 6. Only the walking notes pass through here; notes chosen as chord tones do not.
    int AvoidSemitoneSteps(int index) const {
        // The fourth and seventh degrees are left out of a pentatonic tune.
        const int degree = ((index % 7) + 7) % 7;
        if (degree == 3 || degree == 6) return index - 1;
        return index;
    }

    // Held by reference, so the recipe must outlive the composer.
    const MusicRecipe& r_;
};

// The clips are rendered once per track and then mixed in at each hit. Each has its own peak
// level, and these levels set the balance inside the kit, as all hits share one drum volume.
struct DrumKit {
    Samples kick, snare, hat, shaker, block;

    DrumKit() {
        // Kept light: phone speakers hardly reproduce it, and it would eat the melody's headroom.
        ToneSpec k{Wave::sine, 150, 55, 0.2, {0.002, 0.07, 0.04}, 0, 0};
        kick = RenderTone(k);
        NormalisePeak(kick, 0.6);

        NoiseSpec sn{FilterMode::bandpass, 1900, 1500, 0.9, 0.16, {0.001, 0.05, 0.04}, 0};
        snare = RenderNoise(sn, 11);
        NormalisePeak(snare, 0.45);
        ToneSpec body{Wave::triangle, 210, 170, 0.09, {0.001, 0.03, 0.03}, 0, 0};
        Samples bodyClip = RenderTone(body);
        NormalisePeak(bodyClip, 0.25);
        // The body is added after both clips were levelled, so their sum can peak at up to 0.45 +
        // 0.25 = 0.7. The double bound stops at the shorter clip.
        for (std::size_t i = 0; i < bodyClip.size() && i < snare.size(); ++i)
            snare[i] += bodyClip[i];

        NoiseSpec h{FilterMode::highpass, 7500, 7500, 0.7, 0.05, {0.001, 0.014, 0.02}, 0};
        hat = RenderNoise(h, 23);
        NormalisePeak(hat, 0.22);

        NoiseSpec sh{FilterMode::bandpass, 5200, 6000, 1.3, 0.09, {0.02, 0.03, 0.03}, 0};
        shaker = RenderNoise(sh, 37);
        NormalisePeak(shaker, 0.2);

        ToneSpec b{Wave::marimba, 1050, 1000, 0.07, {0.001, 0.025, 0.02}, 0, 0};
        block = RenderTone(b);
        NormalisePeak(block, 0.3);
    }
};

double Strength(char c) {
    return c == 'x' ? 1.0 : c == 'o' ? 0.5 : 0.0;
}

// These waves get a shorter envelope in RenderMusic, and as lead they also play at full note
// length without vibrato.
bool IsPlucked(Wave w) {
    return w == Wave::pluck || w == Wave::bell || w == Wave::marimba || w == Wave::musicbox;
}

}  // namespace

// Keys may come in any order, and a repeated key replaces its earlier value. Checks that involve
// more than one key therefore wait until all words are read. Pass `error` in empty: the fallback
// messages are chosen by testing whether a helper has filled it.
std::optional<MusicRecipe> ParseMusicRecipe(std::string_view text, const MusicLimits& limits,
                                            std::string& error) {
    MusicRecipe r;
    auto fail = [&](std::string why) -> std::optional<MusicRecipe> {
        error = std::move(why);
        return std::nullopt;
    };
    for (std::string_view word : SplitWhitespace(text)) {
        const std::size_t eq = word.find('=');
        if (eq == std::string_view::npos)
            return fail("expected key=value, got '" + std::string(word) + "'");
        const std::string key(word.substr(0, eq));
        const std::string_view value = word.substr(eq + 1);
        // Both bounds are allowed. `out` is written only on success, so a bad value leaves the
        // recipe's field alone.
        auto number = [&](double low, double high, double& out) {
            const auto v = ParseNumber(value);
            if (!v || *v < low || *v > high) {
                error = "'" + key + "' needs a number in " + std::to_string(low) + ".." +
                        std::to_string(high) + ", got '" + std::string(value) + "'";
                return false;
            }
            out = *v;
            return true;
        };
        // "none" is a valid value that switches the part off, distinct from an unknown name, which
        // also leaves `out` empty but fails.
        auto instrument = [&](std::optional<Wave>& out) {
            if (value == "none") {
                out.reset();
                return true;
            }
            out = ParseWave(value);
            if (!out) error = "unknown instrument '" + std::string(value) + "' for '" + key + "'";
            return out.has_value();
        };
        auto pattern = [&](std::size_t length, std::string_view allowed, std::string& out) {
            if (value == "none") {
                out.clear();
                return true;
            }
            if (!PatternOk(value, length, allowed)) {
                error = "'" + key + "' needs " + std::to_string(length) + " of '" +
                        std::string(allowed) + "', got '" + std::string(value) + "'";
                return false;
            }
            out = value;
            return true;
        };
        double v = 0;
        bool ok = true;
        if (key == "tempo") {
            ok = number(60, 200, r.tempo);
        } else if (key == "bars") {
            // A value such as 16.5 passes the range check without setting an error, so the
            // whole-number message is supplied here.
            ok = number(4, 64, v) && v == std::floor(v);
            if (ok)
                r.bars = static_cast<int>(v);
            else if (error.empty())
                error = "'bars' needs a whole number";
        } else if (key == "key") {
            const auto midi = ParseNoteName(value);
            if (!midi || *midi < 48 || *midi > 84)
                return fail("'key' needs a note from C3 to C6, got '" + std::string(value) + "'");
            r.keyMidi = *midi;
        } else if (key == "scale") {
            auto scale = ScaleNamed(value);
            if (!scale)
                return fail("unknown scale '" + std::string(value) +
                            "' (major, minor, dorian, mixolydian)");
            r.scale = *scale;
        } else if (key == "prog") {
            // The first chord given must replace the default progression, not extend it.
            r.progression.clear();
            for (std::string_view numeral : Split(value, ',')) {
                const auto chord = ParseRoman(numeral);
                if (!chord) return fail("bad chord '" + std::string(numeral) + "' in prog");
                r.progression.push_back(*chord);
            }
        } else if (key == "chordbars") {
            ok = number(1, 4, v) && v == std::floor(v);
            if (ok) r.chordBars = static_cast<int>(v);
        } else if (key == "form") {
            if (value.empty() || value.size() > 16) return fail("'form' needs 1 to 16 letters");
            r.form = value;
        } else if (key == "feel") {
            if (value == "calm")
                r.feel = MusicRecipe::Feel::calm;
            else if (value == "even")
                r.feel = MusicRecipe::Feel::even;
            else if (value == "bouncy")
                r.feel = MusicRecipe::Feel::bouncy;
            else
                return fail("unknown feel '" + std::string(value) + "' (calm, even, bouncy)");
        } else if (key == "penta") {
            ok = number(0, 1, v);
            r.pentatonic = v >= 0.5;
        } else if (key == "swing") {
            // At the top value of 0.5, stepTime delays an off-beat by one whole step, which puts
            // it at the time of the step after it.
            ok = number(0, 0.5, r.swing);
        } else if (key == "lead") {
            ok = instrument(r.lead);
        } else if (key == "bass") {
            ok = instrument(r.bass);
        } else if (key == "pad") {
            ok = instrument(r.pad);
        } else if (key == "arp") {
            ok = instrument(r.arp);
        } else if (key == "leadvol") {
            ok = number(0, 1, r.leadVolume);
        } else if (key == "bassvol") {
            ok = number(0, 1, r.bassVolume);
        } else if (key == "padvol") {
            ok = number(0, 1, r.padVolume);
        } else if (key == "arpvol") {
            ok = number(0, 1, r.arpVolume);
        } else if (key == "drumvol") {
            ok = number(0, 1, r.drumVolume);
        } else if (key == "kick") {
            ok = pattern(16, "xo.", r.kick);
        } else if (key == "snare") {
            ok = pattern(16, "xo.", r.snare);
        } else if (key == "hat") {
            ok = pattern(16, "xo.", r.hat);
        } else if (key == "shaker") {
            ok = pattern(16, "xo.", r.shaker);
        } else if (key == "block") {
            ok = pattern(16, "xo.", r.block);
        } else if (key == "bassp") {
            ok = pattern(8, "rfto.-", r.bassPattern);
        } else if (key == "arpp") {
            ok = pattern(16, "0123.", r.arpPattern);
        } else if (key == "fills") {
            ok = number(0, 1, v);
            r.fills = v >= 0.5;
        } else if (key == "seed") {
            // Whole numbers up to this limit are exact in a double, so no two of them become the
            // same seed; a fraction is cut off.
            ok = number(0, 1e12, v);
            r.seed = static_cast<std::uint64_t>(v);
        } else if (key == "gain") {
            ok = number(0.05, 1, r.gain);
        } else {
            return fail("unknown music setting '" + key + "'");
        }
        if (!ok) return fail(error.empty() ? "bad value for '" + key + "'" : error);
    }
    // Melody and the drum fills use the whole quotient as the section length. With form AABA, 16
    // bars give 4 each, while 18 would leave two bars without a tune. The form has at least one
    // letter here, so the divisor is not zero.
    if (r.bars % static_cast<int>(r.form.size()) != 0)
        return fail("bars=" + std::to_string(r.bars) + " do not split into the " +
                    std::to_string(r.form.size()) + " sections of form=" + r.form);
    // A pattern of "none" switches its instrument off, since Bass and Arpeggio would otherwise
    // index an empty string.
    if (r.bassPattern.empty() && r.bass) r.bass.reset();
    if (r.arpPattern.empty() && r.arp) r.arp.reset();
    // At the defaults this is 16 * 4 * 60 / 110, about 34.9 seconds.
    const double duration = r.Duration();
    if (duration < limits.minSeconds || duration > limits.maxSeconds) {
        char text[96];
        std::snprintf(text, sizeof text, "loop length %.1f s is outside %.0f..%.0f s", duration,
                      limits.minSeconds, limits.maxSeconds);
        return fail(text);
    }
    return r;
}

// The recipe should be one that ParseMusicRecipe accepted, as pattern lengths and the division
// into sections are not checked again.
Samples RenderMusic(const MusicRecipe& r) {
    const double stepSeconds = 60.0 / r.tempo / 4.0;
    Mixer mix(SecondsToSamples(r.Duration()), true);
    // Swing delays only the third step of each beat, the off-beat eighth. At tempo 120 a step is
    // 0.125 s, so a swing of 0.25 moves it by 0.0625 s. A swing of 1/3 puts it two thirds into the
    // beat, a triplet feel. Notes and drums both go through here and so stay together.
    auto stepTime = [&](int step) {
        double t = step * stepSeconds;
        if (step % 4 == 2) t += r.swing * 2 * stepSeconds;
        return t;
    };
    const Composer composer(r);

    // `legato` shortens the held part and the release is added on top. Four steps at tempo 120
    // with legato 0.88 and a release of 0.06 s last 0.5 * 0.88 + 0.06 = 0.5 s.
    auto playPart = [&](const std::vector<NoteEvent>& notes, Wave wave, double volume,
                        Envelope envelope, double legato, double vibratoSemitones) {
        for (const NoteEvent& note : notes) {
            ToneSpec tone;
            tone.wave = wave;
            tone.startHz = tone.endHz = MidiToHz(note.midi);
            tone.duration = note.length * stepSeconds * legato + envelope.release;
            tone.envelope = envelope;
            tone.vibratoHz = vibratoSemitones > 0 ? 5.0 : 0.0;
            tone.vibratoSemitones = vibratoSemitones;
            mix.Add(RenderTone(tone), stepTime(note.step), volume);
        }
    };

    if (r.lead) {
        const bool plucked = IsPlucked(*r.lead);
        playPart(composer.Melody(), *r.lead, r.leadVolume, {0.012, plucked ? 0.35 : 0.9, 0.06},
                 plucked ? 1.0 : 0.88, plucked ? 0 : 0.12);
    }
    if (r.bass) {
        const bool plucked = IsPlucked(*r.bass);
        playPart(composer.Bass(), *r.bass, r.bassVolume, {0.006, plucked ? 0.3 : 0.5, 0.05}, 0.9,
                 0);
    }
    if (r.pad) playPart(composer.Pad(), *r.pad, r.padVolume, {0.25, 0, 0.3}, 1.0, 0.05);
    if (r.arp) playPart(composer.Arpeggio(), *r.arp, r.arpVolume, {0.004, 0.15, 0.04}, 1.0, 0);

    const DrumKit kit;
    const int sectionBars = r.bars / static_cast<int>(r.form.size());
    for (int bar = 0; bar < r.bars; ++bar) {
        // Fills fall in the last bar of each section. One-bar sections are left out, as every bar
        // would then be a fill, and so are tracks without a snare pattern.
        const bool fillBar =
            r.fills && !r.snare.empty() && bar % sectionBars == sectionBars - 1 && sectionBars > 1;
        for (int i = 0; i < kStepsPerBar; ++i) {
            const int step = bar * kStepsPerBar + i;
            const double t = stepTime(step);
            // An unused drum has an empty pattern, so this test must come before the character is
            // read.
            auto hit = [&](const std::string& pattern, const Samples& clip) {
                if (pattern.empty()) return;
                const double s = Strength(pattern[static_cast<std::size_t>(i)]);
                if (s > 0) mix.Add(clip, t, s * r.drumVolume);
            };
            hit(r.kick, kit.kick);
            hit(r.hat, kit.hat);
            hit(r.shaker, kit.shaker);
            hit(r.block, kit.block);
            // In a fill the last beat ignores the snare pattern and plays four hits of rising
            // strength: 0.35, 0.45, 0.55 and 0.65 of the drum volume.
            if (fillBar && i >= 12)
                mix.Add(kit.snare, t, (0.35 + 0.1 * (i - 12)) * r.drumVolume);
            else
                hit(r.snare, kit.snare);
        }
    }
    Samples out = std::move(mix.buffer());
    // Levelled once everything is mixed, so the part volumes only set the balance between parts
    // and `gain` sets the final peak.
    NormalisePeak(out, kMaxPeak * r.gain);
    return out;
}

}  // namespace assetgen
