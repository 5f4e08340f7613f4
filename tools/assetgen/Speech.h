// Spoken voice lines through the espeak-ng program, and the stand-in tone used without it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "Wav.h"

namespace assetgen {

// Full path of an executable: `program` itself when it holds a slash, else looked up in PATH.
std::optional<std::filesystem::path> FindProgram(const std::string& program);

// Runs `<espeak> -v cmn -w <wavOut> -- <text>` directly (no shell, so the text is never parsed
// as commands or options). Returns an error text, empty on success.
std::string RunSpeech(const std::filesystem::path& espeak, const std::string& text,
                      const std::filesystem::path& wavOut);

// Speech as the game wants it: kSampleRate, silence trimmed to a short lead-in and tail, peak at
// -3 dBFS. Returns nothing when the clip holds no sound.
std::optional<Samples> TidySpeech(const WavData& speech);

// A soft babble of tones about as long as the line would take to say.
Samples PlaceholderSpeech(std::string_view text);

}  // namespace assetgen
