/*
 * Gets a spoken clip from an external program and shapes it for the game, or makes tones in its
 * place. FindProgram supplies the path that RunSpeech starts; RunSpeech waits for the child to
 * end, so the WAV file can be read once it reports success. TidySpeech then works on the decoded
 * samples, while PlaceholderSpeech needs only the text.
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
#include <system_error>
#include <vector>

#include "EffectRecipe.h"
#include "Synth.h"
#include "Text.h"

// POSIX leaves this declaration to the program; passing it on gives the child the same
// environment.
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
        // An empty PATH entry traditionally means the current directory; here it is ignored.
        if (dir.empty()) continue;
        std::filesystem::path candidate = std::filesystem::path(std::string(dir)) / program;
        std::error_code ec;
        // Directories can carry the execute bit too, so access alone is not enough.
        if (std::filesystem::is_regular_file(candidate, ec) &&
            ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return std::nullopt;
}

std::string RunSpeech(const std::filesystem::path& espeak, const std::string& text,
                      const std::filesystem::path& wavOut) {
    std::vector<std::string> args = {espeak.string(), "-v", "cmn", "-w",
                                     wavOut.string(), "--", text};
    std::vector<char*> argv;
    // These pointers lead into the strings of `args`, which must not be changed or resized until
    // the child has started.
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // posix_spawn returns its error number instead of setting errno, hence the message is made
    // from `rc`.
    const int rc = posix_spawn(&pid, args[0].c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return "cannot start " + args[0] + ": " + std::generic_category().message(rc);

    int status = 0;
    // A signal can interrupt the wait while the child still runs, so EINTR means wait again.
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

std::optional<Samples> TidySpeech(const WavData& speech) {
    Samples samples;
    if (speech.sampleRate == kSampleRate) {
        samples = speech.samples;
    } else if (speech.sampleRate > 0 && !speech.samples.empty()) {
        // Linear interpolation. From a source at half the rate, ratio is 0.5 and output sample 3
        // reads position 1.5, halfway between samples 1 and 2. Near the end both indices are held
        // at the last sample.
        const double ratio = double(speech.sampleRate) / kSampleRate;
        const auto n = static_cast<std::size_t>(speech.samples.size() / ratio);
        samples.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            const double at = i * ratio;
            const auto j = static_cast<std::size_t>(at);
            const double k = at - j;
            const float a = speech.samples[std::min(j, speech.samples.size() - 1)];
            const float b = speech.samples[std::min(j + 1, speech.samples.size() - 1)];
            samples[i] = static_cast<float>(a + (b - a) * k);
        }
    }
    constexpr float kSilence = 0.01f;
    const auto loud = [&](float s) { return std::abs(s) > kSilence; };
    const auto first = std::find_if(samples.begin(), samples.end(), loud);
    if (first == samples.end()) return std::nullopt;
    // base() of the reverse iterator points one past the last loud sample, which is the end that a
    // range needs.
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
    const auto lead = static_cast<std::ptrdiff_t>(SecondsToSamples(0.03));
    const auto tail = static_cast<std::ptrdiff_t>(SecondsToSamples(0.12));
    const auto begin =
        samples.begin() + std::max<std::ptrdiff_t>(0, (first - samples.begin()) - lead);
    const auto end = samples.begin() + std::min<std::ptrdiff_t>(samples.end() - samples.begin(),
                                                                (last - samples.begin()) + tail);
    Samples out(begin, end);
    NormalisePeak(out, kMaxPeak);
    // The fades stop clicks at the cuts. Limiting them to half the clip keeps the two ramps from
    // overlapping, and with a length of 0 the loop never divides.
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
    // Counts UTF-8 characters by skipping continuation bytes. Three Chinese characters take nine
    // bytes but count as 3, giving 3 * 0.17 + 0.1 = 0.61 s.
    for (unsigned char c : text)
        if ((c & 0xc0) != 0x80) ++characters;
    const int syllables = std::clamp(characters, 2, 24);
    constexpr double kSyllable = 0.17;
    Mixer mix(SecondsToSamples(syllables * kSyllable + 0.1), false);
    static constexpr int kMelody[] = {0, 4, 7, 4, 2, 9, 7, 4};
    for (int i = 0; i < syllables; ++i) {
        ToneSpec tone;
        tone.wave = Wave::flute;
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
