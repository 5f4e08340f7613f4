/*
 * Turns pieces of recipe text into numbers, pitches and word lists, and checks clip names. The
 * parsers return nothing unless the whole text fits, so a caller can tell a bad value from zero.
 * The splitting functions and Trim copy no characters: their views point into the caller's text,
 * which must outlive them.
 */
#include "Text.h"

#include <charconv>
#include <cmath>

namespace assetgen {

std::optional<double> ParseNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // from_chars accepts a minus but no leading plus, so the plus is taken off first.
    if (text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text such as the "s" of "0.2s". from_chars also reads "inf"
    // and "nan", which isfinite turns away.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int> ParseNoteName(std::string_view text) {
    if (text.size() < 2) return std::nullopt;
    // Semitones above C, because octave numbers change at C and not at A.
    static constexpr int kOffsets[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const char letter = text.front();
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semitone = kOffsets[letter - 'A'];
    text.remove_prefix(1);
    if (text.front() == '#') {
        ++semitone;
        text.remove_prefix(1);
    } else if (text.front() == 'b') {
        --semitone;
        text.remove_prefix(1);
    }
    // The size test comes first, since nothing may be left after the accidental, as in "C#".
    if (text.size() != 1 || text.front() < '0' || text.front() > '8') return std::nullopt;
    const int octave = text.front() - '0';
    // "Bb3" gives (3 + 1) * 12 + 11 - 1 = 58. An accidental may cross the octave: "Cb4" is 59, the
    // same as "B3".
    return (octave + 1) * 12 + semitone;
}

std::optional<double> ParseFrequency(std::string_view text) {
    // The order causes no clash, as a note name starts with a capital A to G and a number never
    // does.
    if (auto midi = ParseNoteName(text)) return MidiToHz(*midi);
    return ParseNumber(text);
}

double MidiToHz(double midi) {
    // Note 69 is A4 at 440 Hz and every 12 notes double it, so 81 gives 880.
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

// Empty parts are kept, so positions stay meaningful: "a,,b" gives three parts, and empty text
// gives one empty part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// Runs of blanks count as one separator, so no word is empty, and blank text gives an empty list.
std::vector<std::string_view> SplitWhitespace(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

// Also drops a carriage return, which lines with CRLF endings keep after being split at the
// newline.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

std::string CheckClipName(std::string_view name) {
    if (name.empty()) return "empty name";
    if (name.size() > 200) return "name longer than 200 bytes";
    if (name.front() == '.') return "name starts with '.'";
    if (name.front() == ' ' || name.back() == ' ') return "name starts or ends with a space";
    std::size_t i = 0;
    while (i < name.size()) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (c < 0x20 || c == 0x7f) return "control character in name";
        if (c == '/' || c == '\\') return "slash in name";
        int follow = 0;
        if (c >= 0xf0 && c <= 0xf4)
            follow = 3;
        else if (c >= 0xe0)
            follow = 2;
        else if (c >= 0xc2 && c < 0xe0)
            follow = 1;
        else if (c >= 0x80)
            return "name is not valid UTF-8";
        // The whole sequence must fit before the loop below reads ahead: a name ending in a lone
        // 0xc3 needs one more byte and stops here.
        if (i + static_cast<std::size_t>(follow) >= name.size()) return "name is not valid UTF-8";
        for (int k = 1; k <= follow; ++k) {
            const auto cc = static_cast<unsigned char>(name[i + static_cast<std::size_t>(k)]);
            // Bytes after the first of a sequence have the bit form 10xxxxxx.
            if ((cc & 0xc0) != 0x80) return "name is not valid UTF-8";
        }
        i += static_cast<std::size_t>(follow) + 1;
    }
    return {};
}

}  // namespace assetgen
