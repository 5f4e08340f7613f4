/*
 * Turns tone and noise descriptions into float samples at kSampleRate and sums them into longer
 * clips. RenderTone adds up sine partials from PartialsOf, read from the FastSin table, while
 * RenderNoise sends random samples through a swept Svf filter; both take their length from
 * SecondsToSamples. A caller can then place clips with Mixer::Add and set the level with
 * NormalisePeak. Random runs from a given seed only, so the same description and seed give the
 * same samples. The one shared state is the sine table, built on first use.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace assetgen {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

struct Partial {
    double ratio;
    double amplitude;
    double decayScale;  // 0 = follows the note envelope only; else its own faster fall
};

// Lists the sines that make up a timbre as multiples of the note frequency. Amplitudes are scaled
// at the end, so the numbers in the cases matter only relative to each other.
std::vector<Partial> PartialsOf(Wave wave) {
    std::vector<Partial> partials;
    switch (wave) {
        case Wave::sine:
            partials = {{1, 1, 0}};
            break;
        case Wave::triangle:
            for (int n = 1; n <= 9; n += 2)
                partials.push_back({double(n), ((n / 2) % 2 ? -1.0 : 1.0) / (n * n), 0});
            break;
        case Wave::square:  // softened: odd partials rolled off
            for (int n = 1; n <= 11; n += 2)
                partials.push_back({double(n), std::exp(-n / 6.0) / n, 0});
            break;
        case Wave::saw:
            for (int n = 1; n <= 10; ++n)
                partials.push_back({double(n), std::exp(-n / 5.0) / n, 0});
            break;
        case Wave::pluck:
            // Higher partials die sooner: the eighth has 8^-0.8, about 0.19, of the base decay
            // time.
            for (int n = 1; n <= 8; ++n)
                partials.push_back({double(n), 1.0 / n, 1.0 / std::pow(n, 0.8)});
            break;
        case Wave::bell:
            partials = {{1, 1, 1}, {2.76, 0.45, 0.55}, {5.40, 0.22, 0.3}, {8.93, 0.1, 0.18}};
            break;
        case Wave::marimba:
            partials = {{1, 1, 1}, {3.99, 0.3, 0.18}, {10.0, 0.08, 0.07}};
            break;
        case Wave::musicbox:
            partials = {{1, 1, 1}, {2, 0.35, 0.5}, {3, 0.18, 0.3}, {4.2, 0.08, 0.15}};
            break;
        case Wave::flute:
            partials = {{1, 1, 0}, {2, 0.18, 0}, {3, 0.06, 0}};
            break;
    }
    // Dividing by the sum of magnitudes keeps the added partials within -1..1 even if all peak
    // together. For bell the sum is 1.77, so its first partial ends up at about 0.56.
    double sum = 0;
    for (const Partial& p : partials) sum += std::abs(p.amplitude);
    for (Partial& p : partials) p.amplitude /= sum;
    return partials;
}

// Topology-preserving state-variable filter: stable at any cutoff, cheap to sweep per sample.
class Svf {
  public:
    // Filters one sample. The two state members carry over between calls, so a sound needs its own
    // Svf and its samples must arrive in order; cutoff and q may change on every call.
    double Process(double x, double cutoffHz, double q, FilterMode mode) {
        // tan() below grows without bound as the cutoff nears half the sample rate, so it stops at
        // 0.45 of the rate, 9922.5 Hz.
        cutoffHz = std::clamp(cutoffHz, 20.0, 0.45 * kSampleRate);
        const double g = std::tan(std::numbers::pi * cutoffHz / kSampleRate);
        // k is the damping: a higher q gives less of it and a sharper resonance. The floor of 0.1
        // also rules out a division by zero.
        const double k = 1.0 / std::max(q, 0.1);
        const double a1 = 1.0 / (1.0 + g * (g + k));
        const double a2 = g * a1;
        const double a3 = g * a2;
        const double v3 = x - ic2_;
        const double v1 = a1 * ic1_ + a2 * v3;
        const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
        ic1_ = 2 * v1 - ic1_;
        ic2_ = 2 * v2 - ic2_;
        switch (mode) {
            case FilterMode::lowpass:
                return v2;
            case FilterMode::bandpass:
                return v1;
            case FilterMode::highpass:
                return x - k * v1 - v2;
        }
        return v2;
    }

  private:
    double ic1_ = 0;
    double ic2_ = 0;
};

// sin(2 pi x) for x in 0..1 from a table: tones are the bulk of the work.
double FastSin(double cycles) {
    constexpr int kSize = 4096;
    static const std::vector<float> table = [] {
        // One entry more than kSize, so that table[i + 1] exists for the last i, 4095.
        std::vector<float> t(kSize + 1);
        for (int i = 0; i <= kSize; ++i) t[i] = static_cast<float>(std::sin(kTwoPi * i / kSize));
        return t;
    }();
    const double at = cycles * kSize;
    const int i = std::clamp(static_cast<int>(at), 0, kSize - 1);
    const double k = at - i;
    return table[i] + (table[i + 1] - table[i]) * k;
}

// Equal fractions give equal musical intervals: 400 to 1600 Hz is at 800 halfway, not 1000. A
// ratio needs two positive ends, so otherwise the change is linear.
double Glide(double from, double to, double fraction) {
    if (from <= 0 || to <= 0) return from + (to - from) * fraction;
    return from * std::pow(to / from, fraction);
}

}  // namespace

std::optional<Wave> ParseWave(std::string_view name) {
    static constexpr std::pair<std::string_view, Wave> kNames[] = {
        {"sine", Wave::sine},       {"triangle", Wave::triangle}, {"square", Wave::square},
        {"saw", Wave::saw},         {"pluck", Wave::pluck},       {"bell", Wave::bell},
        {"marimba", Wave::marimba}, {"musicbox", Wave::musicbox}, {"flute", Wave::flute}};
    for (const auto& [text, wave] : kNames)
        if (text == name) return wave;
    return std::nullopt;
}

std::optional<FilterMode> ParseFilterMode(std::string_view name) {
    if (name == "lp") return FilterMode::lowpass;
    if (name == "bp") return FilterMode::bandpass;
    if (name == "hp") return FilterMode::highpass;
    return std::nullopt;
}

// RenderNoise calls this for each sample, but RenderTone computes the same three stages step by
// step, so a change of shape has to be made in both. The stages multiply, so a note shorter than
// attack plus release simply has them overlap. With release 0.02 and duration 0.1, t = 0.09 leaves
// 0.01 and halves the level.
double Envelope::At(double t, double duration) const {
    if (t < 0 || t >= duration) return 0;
    double a = 1;
    if (attack > 0 && t < attack) a = t / attack;
    if (decay > 0 && t > attack) a *= std::exp(-(t - attack) / decay);
    const double left = duration - t;
    if (release > 0 && left < release) a *= left / release;
    return a;
}

// Rounds to the nearest sample and treats negative times as zero; 0.1 s gives 2205.
std::size_t SecondsToSamples(double seconds) {
    return static_cast<std::size_t>(std::llround(std::max(0.0, seconds) * kSampleRate));
}

Samples RenderTone(const ToneSpec& tone) {
    const std::size_t n = SecondsToSamples(tone.duration);
    Samples out(n, 0.0f);
    if (n == 0) return out;
    const std::vector<Partial> partials = PartialsOf(tone.wave);
    // A note that holds its level still needs a time constant for partials with their own fall,
    // hence the fallback of 0.6 s.
    const double baseDecay = tone.envelope.decay > 0 ? tone.envelope.decay : 0.6;
    // The highest frequency the note can reach, counting both ends of the glide and the top of the
    // vibrato.
    const double highest =
        std::max(tone.startHz, tone.endHz) * std::pow(2.0, std::abs(tone.vibratoSemitones) / 12.0);

    // Per-sample products instead of pow/exp calls: the glide is geometric, decays exponential.
    struct Voice {
        double ratio;
        double amplitude;
        double fall;  // amplitude multiplier per sample
        double phase = 0;
    };
    std::vector<Voice> voices;
    for (const Partial& p : partials) {
        // A partial near or above half the sample rate would fold back as a false lower tone. At a
        // steady 2000 Hz a pluck keeps four partials, up to 8000 Hz, and drops the fifth at 10000.
        if (p.ratio * highest > 0.45 * kSampleRate) continue;
        const double fall =
            p.decayScale > 0 ? std::exp(-1.0 / (kSampleRate * baseDecay * p.decayScale)) : 1.0;
        voices.push_back({p.ratio, p.amplitude, fall});
    }
    // The n-th root of the whole ratio, so that n multiplications carry hz from startHz to endHz.
    const double glide = tone.startHz > 0 && tone.endHz > 0 && tone.startHz != tone.endHz
                             ? std::pow(tone.endHz / tone.startHz, 1.0 / double(n))
                             : 1.0;
    const Envelope& env = tone.envelope;
    const std::size_t attackEnd = SecondsToSamples(env.attack);
    // The min keeps this unsigned subtraction from wrapping when the release is longer than the
    // note; the fade then starts at sample 0.
    const std::size_t releaseStart = n - std::min(n, SecondsToSamples(env.release));
    const double decayFall = env.decay > 0 ? std::exp(-1.0 / (kSampleRate * env.decay)) : 1.0;
    double decayLevel = 1;
    double hz = tone.startHz;
    double vibratoPhase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        double step = hz / kSampleRate;
        if (tone.vibratoHz > 0) {
            // Vibrato bends only this sample's step and leaves hz alone, so it does not build up
            // in the glide.
            step *= std::exp2(tone.vibratoSemitones * FastSin(vibratoPhase) / 12.0);
            vibratoPhase += tone.vibratoHz / kSampleRate;
            // Phases are counted in cycles and wrapped to 0..1, the range FastSin covers.
            vibratoPhase -= std::floor(vibratoPhase);
        }
        double sum = 0;
        for (Voice& v : voices) {
            if (v.amplitude < 1e-5) continue;
            sum += v.amplitude * FastSin(v.phase);
            v.amplitude *= v.fall;
            v.phase += step * v.ratio;
            v.phase -= std::floor(v.phase);
        }
        double level = decayLevel;
        if (i < attackEnd) level *= double(i) / double(attackEnd);
        // The level was read before this step, so the fall is first heard one sample later.
        if (i > attackEnd) decayLevel *= decayFall;
        if (i >= releaseStart) level *= double(n - i) / double(n - releaseStart + 1);
        out[i] = static_cast<float>(sum * level);
        hz *= glide;
    }
    return out;
}

// The seed fixes the result only together with the order of the random draws below: adding or
// moving one changes every later sample.
Samples RenderNoise(const NoiseSpec& noise, std::uint64_t seed) {
    const std::size_t n = SecondsToSamples(noise.duration);
    Samples out(n, 0.0f);
    Random random(seed);
    Svf filter;
    double popLevel = 0;
    double popDecay = 0;
    const double popChance = noise.cracklePerSecond / kSampleRate;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = double(i) / kSampleRate;
        double x = random.Bipolar();
        if (noise.cracklePerSecond > 0) {
            // A pop starts at a random level from 0.3 to 1 and fades with a time constant of 1 to
            // 5 ms. Until the first one, popLevel is 0 and the filter receives silence.
            if (random.Uniform() < popChance) {
                popLevel = 0.3 + 0.7 * random.Uniform();
                popDecay = std::exp(-1.0 / (kSampleRate * (0.001 + 0.004 * random.Uniform())));
            }
            x *= popLevel;
            popLevel *= popDecay;
        }
        const double cutoff = Glide(noise.startCutoffHz, noise.endCutoffHz, t / noise.duration);
        const double y = filter.Process(x, cutoff, noise.q, noise.mode);
        out[i] = static_cast<float>(y * noise.envelope.At(t, noise.duration));
    }
    return out;
}

double Peak(const Samples& samples) {
    double peak = 0;
    for (float s : samples) peak = std::max(peak, double(std::abs(s)));
    return peak;
}

// Peaks up to 1e-9 count as silence, which avoids dividing by zero or blowing up rounding residue.
void NormalisePeak(Samples& samples, double peak) {
    const double current = Peak(samples);
    if (current <= 1e-9) return;
    const double scale = peak / current;
    for (float& s : samples) s = static_cast<float>(s * scale);
}

void Mixer::Add(const Samples& clip, double startSeconds, double gain) {
    // An empty buffer would make the modulo below divide by zero.
    if (buffer_.empty()) return;
    const auto length = static_cast<long long>(buffer_.size());
    long long index = std::llround(startSeconds * kSampleRate);
    for (float s : clip) {
        long long at = index++;
        if (loop_) {
            // The remainder keeps the sign of a negative index, hence the correction: with length
            // 100, 250 becomes 50 and -3 becomes 97. A clip longer than the buffer wraps
            // repeatedly and adds onto itself.
            at %= length;
            if (at < 0) at += length;
        } else if (at < 0 || at >= length) {
            continue;
        }
        buffer_[static_cast<std::size_t>(at)] += static_cast<float>(s * gain);
    }
}

// A zero state would stay zero forever, which is why the constructor replaces a zero seed.
std::uint64_t Random::Next() {
    // xorshift64*
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545f4914f6cdd1dull;
}

double Random::Uniform() {
    // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53, so the result
    // stays below 1.
    return double(Next() >> 11) / 9007199254740992.0;
}

// For n of 1 or less no number is drawn, so the sequence does not advance.
int Random::Below(int n) {
    return n <= 1 ? 0 : static_cast<int>(Next() % std::uint64_t(n));
}

// FNV-1a, one byte at a time. Passing an earlier result as the seed continues that hash, as if
// both texts were joined; empty text returns the seed.
std::uint64_t HashText(std::string_view text, std::uint64_t seed) {
    std::uint64_t h = seed;
    for (unsigned char c : text) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

}  // namespace assetgen
