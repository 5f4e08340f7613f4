// Spoken voice lines through a speech program (espeak-ng for Chinese; festival's text2wave, or
// espeak-ng without it, for English), and the stand-in tone used without any.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "Wav.h"

namespace assetgen {

// Full path of an executable: `program` itself when it holds a slash, else looked up in PATH.
std::optional<std::filesystem::path> FindProgram(const std::string& program);

// A speech program and the voice it speaks with. Every voice talks slowly and brightly
// enough for a small child.
struct SpeechVoice {
    enum class Kind {
        espeakMandarin,   // espeak-ng -v cmn
        espeakEnglish,    // espeak-ng -v en-us: the English stand-in when festival is missing
        festivalEnglish,  // text2wave with the HTS voice cmu_us_slt_arctic_hts, slowed down
    };
    Kind kind = Kind::espeakMandarin;
    std::filesystem::path program;

    // Names the program's settings: part of each line's stamp, so a change remakes the lines.
    [[nodiscard]] std::string Identity() const;
};

// Speaks `text` into `wavOut`, starting the program directly (no shell, so the text is never
// parsed as commands or options; festival reads it from a file beside `wavOut`). Returns an
// error text, empty on success.
std::string RunSpeech(const SpeechVoice& voice, const std::string& text,
                      const std::filesystem::path& wavOut);

// Whether `voice` speaks on this machine: text2wave runs with an unknown voice and writes no
// file, so festival is asked for one short word.
bool SpeechWorks(const SpeechVoice& voice, const std::filesystem::path& scratchDir);

// `samples` at `fromRate` brought to kSampleRate (band-limited, so no aliasing on the way down).
Samples Resample(const Samples& samples, int fromRate);

// Speech as the game wants it: kSampleRate, silence trimmed to a short lead-in and tail, and
// every line equally loud: its speaking level (the mean power of its voiced parts) at
// kSpeechLevel, with the peak never above -3 dBFS. Returns nothing when the clip holds no sound.
std::optional<Samples> TidySpeech(const WavData& speech);

// The speaking level every line is brought to: -21 dBFS, where most espeak-ng Chinese lines
// stand when their peak is at -3 dBFS (the rest stay at that peak, a little quieter).
inline constexpr double kSpeechLevel = 0.0891;

// The mean power, as an amplitude, of the 50 ms frames of `samples` within 30 dB of the
// loudest one: how loud a line sounds while it speaks, pauses left out.
double SpeakingLevel(const Samples& samples);

// A soft babble of tones about as long as the line would take to say.
Samples PlaceholderSpeech(std::string_view text);

}  // namespace assetgen
