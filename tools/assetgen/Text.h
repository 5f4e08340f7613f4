// Small strict parsers for the recipe lists: numbers, note names, separators.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

// A plain decimal number ("0.25", "-3", "1e-2"); anything else, such as "0.2s", is rejected.
std::optional<double> ParseNumber(std::string_view text);

// MIDI note number of a note name: letter A-G, optional '#' or 'b', octave 0-8 ("C4" = 60).
std::optional<int> ParseNoteName(std::string_view text);

// A frequency in Hz, written as a number ("440") or as a note name ("A4").
std::optional<double> ParseFrequency(std::string_view text);

double MidiToHz(double midi);

std::vector<std::string_view> Split(std::string_view text, char separator);
std::vector<std::string_view> SplitWhitespace(std::string_view text);
std::string_view Trim(std::string_view text);

// Why `name` cannot be a file name of a clip, or empty when it can: one path component of
// valid UTF-8, no control characters or slashes, not hidden, at most 200 bytes.
std::string CheckClipName(std::string_view name);

}  // namespace assetgen
