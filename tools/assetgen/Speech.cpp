/*
 * Speaks text by running an external program that writes a WAV, and turns decoded speech into
 * clips of even loudness. A voice pairs a program path, which FindProgram can supply, with a kind
 * that selects the arguments in RunSpeech. TidySpeech takes the decoded WAV and resamples, trims,
 * levels and fades it in that order, as each step relies on the one before. PlaceholderSpeech
 * needs no program and builds tones instead. Failures come back as error texts or empty results,
 * and no state is kept between calls.
 */
#include "Speech.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <vector>

#include "EffectRecipe.h"
#include "Synth.h"
#include "Text.h"

extern char** environ;

namespace assetgen {

std::optional<std::filesystem::path> FindProgram(const std::string& program) {
    if (program.empty()) return std::nullopt;
    if (program.find('/') != std::string::npos) {
        if (::access(program.c_str(), X_OK) == 0) return std::filesystem::path(program);
        return std::nullopt;
    }
    const char* path = std::getenv("PATH");
    for (std::string_view dir : Split(path ? path : "/usr/local/bin:/usr/bin:/bin", ':')) {
        // An empty PATH entry traditionally means the current directory; here it is skipped.
        if (dir.empty()) continue;
        std::filesystem::path candidate = std::filesystem::path(std::string(dir)) / program;
        std::error_code ec;
        // A directory can pass the execute check too, so the candidate must also be a regular
        // file.
        if (std::filesystem::is_regular_file(candidate, ec) &&
            ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return std::nullopt;
}

namespace {

// Runs `args` (args[0] the program) with no shell, its output thrown away. Returns an error
// text, empty when it exited with status 0.
std::string RunProgram(std::vector<std::string> args) {
    // These pointers refer to the strings in `args`, which must stay unchanged until the spawn;
    // the list has to end with a null.
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // With empty input, a program that tries to read gets end of file instead of waiting on the
    // terminal. Standard error is not redirected.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // Takes the path as given, without a PATH search, and returns the error number instead of
    // setting errno.
    const int rc = posix_spawn(&pid, args[0].c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return "cannot start " + args[0] + ": " + std::generic_category().message(rc);

    int status = 0;
    // A signal may interrupt the wait, so EINTR retries; giving up then would leave the child
    // unreaped and its WAV perhaps half written.
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return "lost track of " + args[0] + ": " + std::generic_category().message(errno);
    }
    if (!WIFEXITED(status))
        return args[0] + " was stopped by signal " + std::to_string(WTERMSIG(status));
    if (WEXITSTATUS(status) != 0)
        return args[0] + " failed with status " + std::to_string(WEXITSTATUS(status));
    return {};
}

// espeak-ng's English: a little slower (140 words a minute against 175) and higher.
constexpr const char* kEspeakEnglishRate = "140";
constexpr const char* kEspeakEnglishPitch = "60";
// festival's HTS engine: a speaking rate below 1 stretches the line (0.85: about 18 % longer),
// which a small child follows more easily.
constexpr const char* kFestivalVoice = "(voice_cmu_us_slt_arctic_hts)";
constexpr const char* kFestivalRate =
    "(set! hts_engine_params (append hts_engine_params (list (list \"-r\" 0.85))))";

}  // namespace

// Must follow the arguments RunSpeech passes: a setting changed there but not here leaves the
// identity the same. The Mandarin text has no numbers because that voice runs at the program's
// default rate and pitch.
std::string SpeechVoice::Identity() const {
    switch (kind) {
        case Kind::espeakMandarin:
            return "espeak-ng cmn";
        case Kind::espeakEnglish:
            return std::string("espeak-ng en-us s") + kEspeakEnglishRate + " p" +
                   kEspeakEnglishPitch;
        case Kind::festivalEnglish:
            return std::string("festival ") + kFestivalVoice + kFestivalRate;
    }
    return "?";
}

std::string RunSpeech(const SpeechVoice& voice, const std::string& text,
                      const std::filesystem::path& wavOut) {
    const std::string program = voice.program.string();
    switch (voice.kind) {
        case SpeechVoice::Kind::espeakMandarin:
            // The `--` ends the options, so a line starting with a dash is still spoken.
            return RunProgram({program, "-v", "cmn", "-w", wavOut.string(), "--", text});
        case SpeechVoice::Kind::espeakEnglish:
            return RunProgram({program, "-v", "en-us", "-s", kEspeakEnglishRate, "-p",
                               kEspeakEnglishPitch, "-w", wavOut.string(), "--", text});
        case SpeechVoice::Kind::festivalEnglish: {
            // text2wave reads the words from a file: they never reach its command line.
            std::filesystem::path words = wavOut;
            // Appends to the whole name, so `a.wav` gives `a.wav.txt`. Calls running at the same
            // time need different `wavOut` paths.
            words += ".txt";
            {
                // The inner scope closes the file, and so flushes it, before the program opens it.
                std::ofstream out(words, std::ios::binary | std::ios::trunc);
                out << text << '\n';
                if (!out) return "cannot write " + words.string();
            }
            // The voice comes first because the rate expression appends to `hts_engine_params`,
            // which must exist by then.
            std::string why = RunProgram({program, "-eval", kFestivalVoice, "-eval", kFestivalRate,
                                          "-o", wavOut.string(), words.string()});
            std::error_code ec;
            // Removed after success and failure alike; a failed removal does not replace the
            // result in `why`.
            std::filesystem::remove(words, ec);
            return why;
        }
    }
    return "unknown speech voice";
}

bool SpeechWorks(const SpeechVoice& voice, const std::filesystem::path& scratchDir) {
    // Only festival is probed; the espeak kinds are reported as working without a run.
    if (voice.kind != SpeechVoice::Kind::festivalEnglish) return true;
    std::error_code ec;
    std::filesystem::create_directories(scratchDir, ec);
    const std::filesystem::path probe = scratchDir / ".speech-probe.wav";
    std::string why = RunSpeech(voice, "Hello.", probe);
    bool works = false;
    // A clean exit is not enough: the probe must also be readable as a WAV and hold samples.
    if (why.empty())
        if (auto wav = ReadWav(probe, &why)) works = !wav->samples.empty();
    std::filesystem::remove(probe, ec);
    return works;
}

Samples Resample(const Samples& samples, int fromRate) {
    // A rate of zero or below also returns the input unchanged, which avoids a division by zero.
    if (fromRate == kSampleRate || fromRate <= 0 || samples.empty()) return samples;
    // A Hann-windowed sinc whose cut-off lies just below the lower of the two Nyquist limits.
    const double step = static_cast<double>(fromRate) / kSampleRate;  // input samples per output
    const double cutoff = 0.5 * std::min(1.0, 1.0 / step) * 0.95;     // cycles per input sample
    // The filter widens as the rate drops. With input at twice the output rate, step is 2, cutoff
    // 0.2375 and half 24; going up in rate, half stays 12.
    const int half = static_cast<int>(std::ceil(12 * std::max(1.0, step)));
    const auto count = static_cast<std::size_t>(static_cast<double>(samples.size()) / step);
    const auto last = static_cast<long long>(samples.size()) - 1;
    Samples out(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double centre = static_cast<double>(i) * step;
        const auto base = static_cast<long long>(std::floor(centre));
        double sum = 0;
        for (long long j = base - half + 1; j <= base + half; ++j) {
            // Positions beyond the clip count as silence.
            if (j < 0 || j > last) continue;
            const double x = static_cast<double>(j) - centre;
            if (std::abs(x) >= half) continue;
            const double arg = 2 * cutoff * x;
            // At the centre sin(0)/0 is undefined, so its limit of 1 is used.
            const double sinc = std::abs(arg) < 1e-9 ? 1.0 : std::sin(M_PI * arg) / (M_PI * arg);
            const double window = 0.5 * (1 + std::cos(M_PI * x / half));
            // The factor 2 * cutoff makes the weights sum to about 1, which keeps the loudness
            // unchanged.
            sum += samples[static_cast<std::size_t>(j)] * 2 * cutoff * sinc * window;
        }
        out[i] = static_cast<float>(sum);
    }
    return out;
}

double SpeakingLevel(const Samples& samples) {
    const std::size_t frame = SecondsToSamples(0.05);
    std::vector<double> powers;
    for (std::size_t at = 0; at < samples.size(); at += frame) {
        const std::size_t end = std::min(samples.size(), at + frame);
        double power = 0;
        for (std::size_t i = at; i < end; ++i) power += double(samples[i]) * samples[i];
        // The last frame may be short, so it is divided by its own length.
        powers.push_back(power / static_cast<double>(end - at));
    }
    if (powers.empty()) return 0;
    const double gate = *std::max_element(powers.begin(), powers.end()) * 1e-3;  // -30 dB
    double sum = 0;
    std::size_t voiced = 0;
    for (double p : powers) {
        // The second test matters for pure silence, where the gate is 0 and would let every frame
        // through. Frames of amplitude 0.1, 0.1 and 0.001 have powers 0.01, 0.01 and 0.000001
        // against a gate of 0.00001, so the last is dropped and the level is 0.1.
        if (p < gate || p <= 0) continue;
        sum += p;
        ++voiced;
    }
    return voiced ? std::sqrt(sum / static_cast<double>(voiced)) : 0;
}

std::optional<Samples> TidySpeech(const WavData& speech) {
    const Samples samples = Resample(speech.samples, speech.sampleRate);
    constexpr float kSilence = 0.01f;
    const auto loud = [&](float s) { return std::abs(s) > kSilence; };
    const auto first = std::find_if(samples.begin(), samples.end(), loud);
    if (first == samples.end()) return std::nullopt;
    // `base()` of the reverse iterator points one past the last loud sample, so it serves directly
    // as an exclusive end.
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
    const auto lead = static_cast<std::ptrdiff_t>(SecondsToSamples(0.03));
    const auto tail = static_cast<std::ptrdiff_t>(SecondsToSamples(0.12));
    // Both ends are clamped to the clip, so speech that starts or stops abruptly gets a shorter
    // margin, not added silence.
    const auto begin =
        samples.begin() + std::max<std::ptrdiff_t>(0, (first - samples.begin()) - lead);
    const auto end = samples.begin() + std::min<std::ptrdiff_t>(samples.end() - samples.begin(),
                                                                (last - samples.begin()) + tail);
    Samples out(begin, end);
    // Equally loud whichever program spoke it, yet never over the peak every sound keeps to.
    const double level = SpeakingLevel(out);
    const double peak = Peak(out);
    if (level > 0 && peak > 0) {
        // The smaller gain wins. A level of 0.05 asks for about 1.78, but a peak of 0.5 allows
        // only about 1.42 under a -3 dBFS limit, so that line stays quieter.
        const double gain = std::min(kSpeechLevel / level, kMaxPeak / peak);
        for (float& s : out) s = static_cast<float>(s * gain);
    }
    // The trimmed ends may not be at zero, which would click, so both are faded. Capping the fade
    // at half the clip keeps the ramps from overlapping.
    const std::size_t edge = std::min<std::size_t>(SecondsToSamples(0.004), out.size() / 2);
    for (std::size_t i = 0; i < edge; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(edge);
        out[i] *= k;
        out[out.size() - 1 - i] *= k;
    }
    return out;
}

Samples PlaceholderSpeech(std::string_view text) {
    int characters = 0;
    // Counts UTF-8 characters by skipping continuation bytes: two Chinese characters take six
    // bytes but count as 2.
    for (unsigned char c : text)
        if ((c & 0xc0) != 0x80) ++characters;
    // Empty text still gives two tones (0.44 s), and long text stops at 24 (4.18 s).
    const int syllables = std::clamp(characters, 2, 24);
    constexpr double kSyllable = 0.17;
    Mixer mix(SecondsToSamples(syllables * kSyllable + 0.1), false);
    static constexpr int kMelody[] = {0, 4, 7, 4, 2, 9, 7, 4};
    for (int i = 0; i < syllables; ++i) {
        ToneSpec tone;
        tone.wave = Wave::flute;
        // The melody repeats every eight tones; each lasts 0.13 s of its 0.17 s slot, leaving a
        // short gap.
        tone.startHz = MidiToHz(67 + kMelody[i % 8]);
        tone.endHz = tone.startHz * 0.97;
        tone.duration = 0.13;
        tone.envelope = {0.015, 0.08, 0.04};
        mix.Add(RenderTone(tone), i * kSyllable, 1.0);
    }
    Samples out = std::move(mix.buffer());
    NormalisePeak(out, kMaxPeak * 0.6);
    return out;
}

}  // namespace assetgen
