/*
 * Reads 16-bit recordings and finds known clips in them. ReadWav or ReadRawRecording yields a
 * Recording, which Mono turns into one channel of floats at a lower rate; the searches work on
 * those floats, with clip and sound at the same rate. FindClip and FindEvery correlate a clip with
 * the sound at many positions through one FFT-based helper, while MatchAt and HeardSeconds compare
 * at a single given position. Results carry a gain, the clip's level in the sound relative to the
 * clip itself. Unusable input gives empty or zero results instead of an exception.
 */
#include "e2e/SoundRecording.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstring>
#include <fstream>
#include <iterator>
#include <numbers>

namespace e2e {

namespace {

using Complex = std::complex<double>;

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The caller makes sure that four bytes are there. They are taken from the last to the first: 44
// AC 00 00 gives 0x0000AC44, which is 44100. The cast to unsigned char keeps a byte above 127 from
// turning negative and spoiling the higher bits.
std::uint32_t Le32(const std::string& b, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

std::uint16_t Le16(const std::string& b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      (static_cast<unsigned char>(b[at + 1]) << 8));
}

std::vector<std::int16_t> Samples16(const std::string& b, std::size_t from, std::size_t bytes) {
    std::vector<std::int16_t> out(bytes / 2);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<std::int16_t>(Le16(b, from + 2 * i));
    return out;
}

// In place, length a power of two; `inverse` leaves out the 1/N. Plain arithmetic on the
// parts: std::complex multiplication checks for infinities and is several times slower.
void Fft(std::vector<Complex>& a, bool inverse) {
    const std::size_t n = a.size();
    // Puts the values into bit-reversed order, which the passes below need. j counts along with i
    // but carries from the top bit down: for n = 8, i = 1, 2, 3 gives j = 4, 2, 6. Swapping just
    // when i < j keeps a pair from being swapped back.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    // One table for a full-size pass serves the shorter passes too, and taking each angle directly
    // keeps rounding errors from piling up.
    std::vector<double> cosines(n / 2), sines(n / 2);
    for (std::size_t k = 0; k < n / 2; ++k) {
        const double angle = 2 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(n);
        cosines[k] = std::cos(angle);
        sines[k] = inverse ? std::sin(angle) : -std::sin(angle);
    }
    auto* d = reinterpret_cast<double*>(a.data());  // re, im pairs (guaranteed layout)
    // Joins transforms of half the length into ones of length len. stride is n / len, so entry k *
    // stride holds the angle for k / len of a turn: with n = 8 and len = 4, k = 1 reads entry 2, a
    // quarter turn.
    for (std::size_t len = 2, stride = n / 2; len <= n; len <<= 1, stride >>= 1) {
        const std::size_t half = len / 2;
        for (std::size_t i = 0; i < n; i += len) {
            for (std::size_t k = 0; k < half; ++k) {
                const double wr = cosines[k * stride], wi = sines[k * stride];
                double* u = d + 2 * (i + k);
                double* v = d + 2 * (i + k + half);
                const double vr = v[0] * wr - v[1] * wi;
                const double vi = v[0] * wi + v[1] * wr;
                // v is written first because it needs the old u, which the next lines overwrite.
                v[0] = u[0] - vr;
                v[1] = u[1] - vi;
                u[0] += vr;
                u[1] += vi;
            }
        }
    }
}

// A range that runs past the end counts as silence there. The sum is kept in double, as many small
// float squares would lose precision.
double Energy(const std::vector<float>& s, std::size_t from, std::size_t count) {
    double e = 0;
    for (std::size_t i = from; i < from + count && i < s.size(); ++i) e += double(s[i]) * s[i];
    return e;
}

// The gain is the factor by which the clip fits the sound best; the correlation ignores level and
// tells how alike the shapes are. Clip {0.5, -0.5} against sound {0.25, -0.25} has a dot product
// of 0.25 and energies 0.5 and 0.125, so gain 0.5 and correlation 1. Silence on either side gives
// 0 and not a division by zero.
Match Measure(double dot, double clipEnergy, double soundEnergy, std::size_t lag, int rate) {
    Match m;
    m.seconds = static_cast<double>(lag) / rate;
    m.gain = clipEnergy > 0 ? dot / clipEnergy : 0;
    m.correlation =
        clipEnergy > 0 && soundEnergy > 0 ? dot / std::sqrt(clipEnergy * soundEnergy) : 0;
    return m;
}

}  // namespace

double Recording::seconds() const {
    if (sampleRate <= 0 || channels <= 0) return 0;
    // samples holds the channels interleaved, so 88200 values in two channels at 44100 Hz last one
    // second.
    return static_cast<double>(samples.size()) / channels / sampleRate;
}

Recording ReadRawRecording(const std::filesystem::path& file, int sampleRate, int channels) {
    const std::string bytes = ReadBytes(file);
    // An odd last byte, half a sample, is dropped.
    return {sampleRate, channels, Samples16(bytes, 0, bytes.size() & ~std::size_t{1})};
}

Recording ReadWav(const std::filesystem::path& file) {
    const std::string b = ReadBytes(file);
    Recording r;
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return r;
    // Walks the chunks after the 12-byte header. A chunk that claims more bytes than the file has
    // ends the walk, and the result is then empty.
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string id = b.substr(at, 4);
        const std::size_t size = Le32(b, at + 4);
        const std::size_t body = at + 8;
        if (body + size > b.size()) break;
        // The format has to come before the data, since the samples are taken only once the
        // channels are known. Anything but plain PCM (format 1) with 16 bits is refused.
        if (id == "fmt " && size >= 16) {
            r.channels = Le16(b, body + 2);
            r.sampleRate = static_cast<int>(Le32(b, body + 4));
            if (Le16(b, body) != 1 || Le16(b, body + 14) != 16) return {};
        } else if (id == "data" && r.channels > 0) {
            r.samples = Samples16(b, body, size);
            return r;
        }
        // Chunks start at even offsets, so a body of 5 bytes is followed by one byte of padding.
        at = body + size + (size & 1);
    }
    return {};
}

std::size_t ClippedSamples(const Recording& r) {
    // The lower bound is -32767, so both it and -32768 count as full scale.
    return static_cast<std::size_t>(std::count_if(
        r.samples.begin(), r.samples.end(), [](auto s) { return s >= 32767 || s <= -32767; }));
}

int PeakSample(const Recording& r) {
    int peak = 0;
    // Widened to int first: the magnitude of -32768 does not fit in 16 bits.
    for (const std::int16_t s : r.samples) peak = std::max(peak, std::abs(int{s}));
    return peak;
}

std::vector<float> Mono(const Recording& r, int rate) {
    std::vector<float> out;
    // Only whole ratios are possible, as a group of input frames becomes one output value. 44100
    // Hz stereo to 11025 has factor 4 and group 8; a rate that does not divide evenly gives an
    // empty result.
    if (rate <= 0 || r.channels <= 0 || r.sampleRate % rate != 0) return out;
    const std::size_t factor = static_cast<std::size_t>(r.sampleRate / rate);
    const std::size_t group = factor * static_cast<std::size_t>(r.channels);
    out.resize(r.samples.size() / group);
    for (std::size_t i = 0; i < out.size(); ++i) {
        double sum = 0;
        // The mean over time and channels also dampens tones too high for the new rate. A group
        // left incomplete at the end is dropped.
        for (std::size_t k = 0; k < group; ++k) sum += r.samples[i * group + k];
        out[i] = static_cast<float>(sum / static_cast<double>(group) / 32768.0);
    }
    return out;
}

namespace {

// The dot product of `clip` with `sound` at every lag from `from` to `lastLag` (clip start
// positions in samples), by FFT.
std::vector<double> CrossCorrelation(const std::vector<float>& sound,
                                     const std::vector<float>& clip, std::size_t from,
                                     std::size_t lastLag) {
    if (clip.empty() || from + clip.size() > sound.size()) return {};
    // The sound is needed up to a whole clip beyond the last lag, but not past its own end. If
    // lastLag lies before from, the single lag at from is left.
    const std::size_t end = std::min(sound.size(), std::max(from, lastLag) + clip.size());
    const std::size_t length = end - from;
    // The zeros after both signals keep the circular transform from wrapping the end of the sound
    // round onto its start.
    std::size_t n = 1;
    while (n < length + clip.size()) n <<= 1;
    std::vector<Complex> a(n), c(n);
    for (std::size_t i = 0; i < length; ++i) a[i] = sound[from + i];
    for (std::size_t i = 0; i < clip.size(); ++i) c[i] = clip[i];
    Fft(a, false);
    Fft(c, false);
    for (std::size_t i = 0; i < n; ++i) {
        // Multiplies by the conjugate of the clip's spectrum, which slides the clip along the
        // sound unreversed; the plain product would give a convolution.
        const double re = a[i].real() * c[i].real() + a[i].imag() * c[i].imag();
        const double im = a[i].imag() * c[i].real() - a[i].real() * c[i].imag();
        a[i] = Complex(re, im);
    }
    Fft(a, true);
    // These are the positions where the whole clip fits: 10 samples of sound and a clip of 4 leave
    // 7 lags, 0 to 6. The division supplies the 1/N that the inverse transform leaves out.
    std::vector<double> dots(length - clip.size() + 1);
    for (std::size_t lag = 0; lag < dots.size(); ++lag)
        dots[lag] = a[lag].real() / static_cast<double>(n);
    return dots;
}

std::size_t SampleAt(double seconds, int rate, std::size_t size) {
    // Negative times are raised to 0 before the conversion, because a negative value has no place
    // in an unsigned type. FindClip may well be asked to start slightly before 0.
    return std::min(size, static_cast<std::size_t>(std::max(0.0, seconds) * rate));
}

}  // namespace

Match FindClip(const std::vector<float>& sound, const std::vector<float>& clip, int rate,
               double fromSeconds, double toSeconds) {
    const std::size_t from = SampleAt(fromSeconds, rate, sound.size());
    const std::vector<double> dots =
        CrossCorrelation(sound, clip, from, SampleAt(toSeconds, rate, sound.size()));
    if (dots.empty()) return {};
    // The clip's energy is the same at each lag, so the largest dot product is also the largest
    // gain. The index counts from `from`, which is added back for the time.
    const std::size_t best =
        static_cast<std::size_t>(std::max_element(dots.begin(), dots.end()) - dots.begin());
    return Measure(dots[best], Energy(clip, 0, clip.size()),
                   Energy(sound, from + best, clip.size()), from + best, rate);
}

std::vector<Match> FindEvery(const std::vector<float>& sound, const std::vector<float>& clip,
                             int rate, double minGain) {
    const std::vector<double> dots = CrossCorrelation(sound, clip, 0, sound.size());
    const double clipEnergy = Energy(clip, 0, clip.size());
    std::vector<Match> found;
    if (dots.empty() || clipEnergy <= 0) return found;
    // The strongest lags first; a lag near one already taken is the same sounding.
    std::vector<std::size_t> lags;
    // A dot product of minGain times the clip's energy is exactly a gain of minGain.
    for (std::size_t lag = 0; lag < dots.size(); ++lag)
        if (dots[lag] >= minGain * clipEnergy) lags.push_back(lag);
    std::sort(lags.begin(), lags.end(), [&](auto a, auto b) { return dots[a] > dots[b]; });
    // Two matches are at least a clip's length apart. With a clip of 100 samples and lags 500, 560
    // and 620 from strong to weak, 560 is dropped as part of 500 and 620 is kept. The matches come
    // back by strength and not by time, so a caller looking for the earliest has to compare them.
    const std::size_t apart = clip.size();
    std::vector<std::size_t> taken;
    for (const std::size_t lag : lags) {
        if (std::any_of(taken.begin(), taken.end(),
                        [&](std::size_t t) { return (lag > t ? lag - t : t - lag) < apart; }))
            continue;
        taken.push_back(lag);
        found.push_back(Measure(dots[lag], clipEnergy, Energy(sound, lag, clip.size()), lag, rate));
    }
    return found;
}

double HeardSeconds(const std::vector<float>& sound, const std::vector<float>& clip, int rate,
                    double atSeconds, double minGain) {
    // A tenth of a second, 1102 samples at 11025 Hz. The rate must be at least 10, as the loop
    // advances by this amount.
    const std::size_t piece = static_cast<std::size_t>(rate / 10);
    const std::size_t at = SampleAt(atSeconds, rate, sound.size());
    // A piece much quieter than the clip as a whole is drowned by whatever else sounds (the
    // music, an effect) and says nothing either way.
    const double quiet = 0.25 * Energy(clip, 0, clip.size()) / static_cast<double>(clip.size());
    double heard = 0;
    for (std::size_t from = 0; from < clip.size() && at + from < sound.size(); from += piece) {
        const std::size_t count = std::min({piece, clip.size() - from, sound.size() - at - from});
        const double energy = Energy(clip, from, count);
        if (energy < quiet * static_cast<double>(count)) continue;
        double dot = 0;
        for (std::size_t i = 0; i < count; ++i)
            dot += double(sound[at + from + i]) * clip[from + i];
        // The count ends at the first loud piece that is too weak in the sound, even if later ones
        // match. If two pieces passed and the third fails, the result is about 0.2 s. Quiet pieces
        // in between are included once a loud one after them passes.
        if (dot < minGain * energy) return heard;
        heard = static_cast<double>(from + count) / rate;
    }
    // Heard to the end (or to the end of the sound): quiet pieces at the end count too.
    return static_cast<double>(std::min(clip.size(), sound.size() - std::min(at, sound.size()))) /
           rate;
}

Match MatchAt(const std::vector<float>& sound, const std::vector<float>& clip, int rate,
              double atSeconds) {
    const std::size_t at = static_cast<std::size_t>(std::max(0.0, atSeconds) * rate);
    if (at >= sound.size()) return {};
    // If the sound ends within the clip, the dot product and both energies cover just the shared
    // part, so the missing rest does not lower the gain.
    const std::size_t count = std::min(clip.size(), sound.size() - at);
    double dot = 0;
    for (std::size_t i = 0; i < count; ++i) dot += double(sound[at + i]) * clip[i];
    return Measure(dot, Energy(clip, 0, count), Energy(sound, at, count), at, rate);
}

double Rms(const std::vector<float>& sound, int rate, double fromSeconds, double toSeconds) {
    // The times must not be negative, since they are converted to an unsigned type as they stand.
    // The end is cut to the length of the sound, and an empty span gives 0.
    const std::size_t from = std::min(sound.size(), static_cast<std::size_t>(fromSeconds * rate));
    const std::size_t to = std::min(sound.size(), static_cast<std::size_t>(toSeconds * rate));
    if (to <= from) return 0;
    return std::sqrt(Energy(sound, from, to - from) / static_cast<double>(to - from));
}

}  // namespace e2e
