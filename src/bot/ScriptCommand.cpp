/*
 * Turns the text of an input script into a list of checked commands, or into one message about the
 * first bad line. ParseScript cuts the text into lines and hands each to ParseScriptLine, which
 * drops the comment, splits the words and lets ReaderOf pick the reader for the verb. The readers
 * judge a line by itself; what depends on earlier lines, such as the finger being down or the sum
 * of frames, lives in locals of ParseScript. An error empties the command list, so no half-checked
 * script is handed on. EscapeForMessage keeps script text printable in these messages and in the
 * player's.
 */
#include "bot/ScriptCommand.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/NumberText.h"

namespace bot {

namespace {

// The carriage return counts as a space, so a line ending in "\r\n" leaves no stray character on
// its last word. The line feed is absent because ParseScript has already cut the text there.
constexpr std::string_view kSpaces = " \t\r\v\f";
constexpr const char* kKnownCommands =
    "tap, press, move, release, tap-object, wait, wait-real, expect-scene, seed, scene, frame, "
    "pointer, agree";

std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(kSpaces);
    // Without this return an all-blank view would pass npos to substr, which throws.
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(kSpaces);
    return s.substr(first, last - first + 1);
}

// Cuts a comment: "#" at the start or after a space.
std::string_view StripComment(std::string_view s) {
    // The space before "#" matters for names: "tap-object Key#2" keeps its whole name, while
    // "tap-object Key #2" is cut to "tap-object Key ".
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i] == '#' && (i == 0 || kSpaces.find(s[i - 1]) != std::string_view::npos))
            return s.substr(0, i);
    return s;
}

// The words are views into `s`, so the text behind it must outlive them. No word is ever empty.
std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> words;
    while (true) {
        s = Trim(s);
        if (s.empty()) return words;
        const auto end = s.find_first_of(kSpaces);
        words.push_back(s.substr(0, end));
        if (end == std::string_view::npos) return words;
        // The rest starts with the space that ended the word; the Trim at the top of the loop
        // removes it, together with any run of spaces after it.
        s = s.substr(end);
    }
}

std::optional<float> Number(std::string_view word) {
    if (!word.empty() && word.front() == '+') word.remove_prefix(1);
    float value = 0;
    const auto [end, ec] = engine::FloatFromChars(word.data(), word.data() + word.size(), value);
    // The whole word has to be used up: "12px" stops at the "p" and is refused. The finite test
    // turns away infinities and NaN, which would slip through later range checks or end up as
    // coordinates.
    if (ec != std::errc{} || end != word.data() + word.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Why the command cannot follow the finger's state (and the state after it); empty when fine.
std::string CheckFinger(ScriptCommand::Kind kind, bool& down) {
    using Kind = ScriptCommand::Kind;
    // `down` changes only when the command is allowed. A tap leaves it alone because it presses
    // and lifts within one command, so it needs the finger up both before and after.
    switch (kind) {
        case Kind::press:
            if (down) return "press while the finger is already down (release it first)";
            down = true;
            return {};
        case Kind::move:
            return down ? "" : "move needs the finger down (press first)";
        case Kind::release:
            if (!down) return "release without a finger down (press first)";
            down = false;
            return {};
        case Kind::tap:
        case Kind::tapObject:
        case Kind::agree:
            return down ? "a tap while the finger is down (release it first)" : "";
        // Pointer lines name their own finger by id and are not matched against this single finger
        // state.
        default:
            return {};
    }
}

std::string Quoted(std::string_view s) {
    // The default limit of EscapeForMessage applies, so a bad line of thousands of bytes is quoted
    // only by its beginning.
    return "'" + EscapeForMessage(s) + "'";
}

// The length of the UTF-8 sequence starting at `s[i]` and its code point; 0 when the bytes
// there are not a well-formed sequence.
std::size_t Utf8Sequence(std::string_view s, std::size_t i, char32_t& codePoint) {
    // Plain char may be signed, in which case 0xC3 would compare as a negative number; the cast
    // keeps the range tests below right. `i` must lie inside `s`, as the lead byte is read without
    // a check.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    char32_t min = 0;
    // C0 and C1 could only start overlong forms of ASCII, and F5 upwards would pass the last code
    // point, so these leads end in the final branch, as do stray continuation bytes 80 to BF.
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, codePoint = lead & 0x1F, min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, codePoint = lead & 0x0F, min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, codePoint = lead & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    // Has to come before the loop, which would otherwise read past the end of a text cut in
    // mid-character.
    if (i + length > s.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits. For C3 A9 the lead leaves 3, and 3 * 64 + 0x29
        // gives 0xE9.
        codePoint = (codePoint << 6) | (byte(i + k) & 0x3F);
    }
    // `min` catches overlong forms: E0 80 AF decodes to 0x2F, which is below 0x800. ED A0 80
    // decodes to 0xD800, a surrogate, which UTF-8 does not allow.
    if (codePoint < min || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

// Characters a terminal acts on or that reorder the text shown around them.
bool IsHiddenControl(char32_t c) {
    // In order: the C1 controls, the direction embeddings and overrides, the direction isolates,
    // and the two direction marks. All fit the four hex digits that EscapeForMessage prints.
    return (c >= 0x80 && c <= 0x9F) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069) || c == 0x200E || c == 0x200F;
}

}  // namespace

std::string EscapeForMessage(std::string_view text, std::size_t maxBytes) {
    std::string out;
    char hex[16];
    std::size_t i = 0;
    for (; i < text.size() && out.size() < maxBytes;) {
        char32_t c = 0;
        const std::size_t length = Utf8Sequence(text, i, c);
        if (length == 0) {
            // Only one byte is skipped, so decoding picks up again at a valid character right
            // after the bad byte.
            std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned char>(text[i]));
            out += hex;
            ++i;
            continue;
        }
        if (c == '\\') {
            // Doubling it keeps a backslash typed in the text distinct from one that starts an
            // escape made here.
            out += "\\\\";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned>(c));
            out += hex;
        } else if (IsHiddenControl(c)) {
            std::snprintf(hex, sizeof hex, "\\u%04x", static_cast<unsigned>(c));
            out += hex;
        } else {
            out.append(text.substr(i, length));
        }
        i += length;
    }
    // Bytes are left over only when the limit stopped the loop. The count is that of the original
    // text, not of its escaped form: "abcde" with a limit of 4 becomes "abcd... (5 bytes)".
    if (i < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

namespace {

// One script line cut up: its words, the text after the verb, and the whole line for messages.
struct LineWords {
    // The views point into the text given to ParseScriptLine; whatever a command keeps from them
    // must be copied, as ReadName does.
    std::string_view body;
    std::vector<std::string_view> words;
    std::string_view verb;
    std::string_view rest;
};

// Each reader below fills the command of its verbs and returns what is wrong ("" nothing).

std::string ReadWorldPoint(const LineWords& in, ScriptCommand& c) {
    c.kind = in.verb == "tap"     ? ScriptCommand::Kind::tap
             : in.verb == "press" ? ScriptCommand::Kind::press
                                  : ScriptCommand::Kind::move;
    // A wrong number of words leaves both values empty, so a missing, extra or unreadable number
    // ends in the same message.
    const auto x = in.words.size() == 3 ? Number(in.words[1]) : std::nullopt;
    const auto y = in.words.size() == 3 ? Number(in.words[2]) : std::nullopt;
    if (!x || !y)
        return std::string(in.verb) + " needs two numbers, X Y in world units: " + Quoted(in.body);
    c.world = {*x, *y};
    return "";
}

std::string ReadBare(const LineWords& in, ScriptCommand& c) {
    c.kind = in.verb == "release" ? ScriptCommand::Kind::release
             : in.verb == "agree" ? ScriptCommand::Kind::agree
                                  : ScriptCommand::Kind::back;
    // Extra words are an error rather than ignored: "release 3 4" would otherwise look as if it
    // lifted the finger at that point.
    if (in.words.size() != 1)
        return std::string(in.verb) + " takes nothing after it: " + Quoted(in.body);
    return "";
}

std::string ReadWait(const LineWords& in, ScriptCommand& c) {
    c.kind = in.verb == "wait" ? ScriptCommand::Kind::wait : ScriptCommand::Kind::waitReal;
    const auto s = in.words.size() == 2 ? Number(in.words[1]) : std::nullopt;
    if (!s || *s < 0 || *s > kMostWaitSeconds)
        return std::string(in.verb) + " needs one number of seconds, 0 to " +
               std::to_string(static_cast<long>(kMostWaitSeconds)) + ": " + Quoted(in.body);
    c.seconds = *s;
    return "";
}

std::string ReadSeed(const LineWords& in, ScriptCommand& c) {
    c.kind = ScriptCommand::Kind::seed;
    std::uint32_t value = 0;
    const std::string_view w = in.words.size() == 2 ? in.words[1] : std::string_view{};
    // For an unsigned type from_chars takes no minus sign, and 4294967296 comes back as out of
    // range, so the stated limits need no test of their own.
    const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), value);
    if (w.empty() || ec != std::errc{} || end != w.data() + w.size())
        return "seed needs one whole number from 0 to 4294967295: " + Quoted(in.body);
    c.seed = value;
    return "";
}

// A whole word read as a number of type T.
template <class T>
bool WholeWord(std::string_view word, T& value) {
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    return ec == std::errc{} && end == word.data() + word.size();
}

std::string ReadFrame(const LineWords& in, ScriptCommand& c) {
    c.kind = ScriptCommand::Kind::frame;
    // Read as a double, not through Number, whose float would round the recorded frame time.
    double seconds = 0;
    int count = 1;
    const auto& words = in.words;
    bool ok = words.size() == 2 || words.size() == 3;
    if (ok) {
        const std::string_view w = words[1];
        const auto [end, ec] = engine::FloatFromChars(w.data(), w.data() + w.size(), seconds);
        ok = ec == std::errc{} && end == w.data() + w.size() && std::isfinite(seconds) &&
             seconds > 0 && seconds <= 1;
    }
    // The count stays 1 when no third word is given; a count of 0 is refused.
    if (ok && words.size() == 3) ok = WholeWord(words[2], count) && count >= 1;
    if (!ok)
        return "frame needs the seconds of a frame (above 0, at most 1) and, optionally, a "
               "count of frames: " +
               Quoted(in.body);
    c.frameSeconds = seconds;
    c.frames = count;
    return "";
}

std::string ReadPointer(const LineWords& in, ScriptCommand& c) {
    c.kind = ScriptCommand::Kind::pointer;
    const bool five = in.words.size() == 5;
    const std::string_view type = five ? in.words[1] : std::string_view{};
    // A wrong word count leaves `type` empty, which gives -1 like an unknown word, so the single
    // test below catches both.
    c.pointerType = type == "down" ? 0 : type == "move" ? 1 : type == "up" ? 2 : -1;
    int id = -1;
    // A failed read may still have stored a number: "3x" stores 3 before the tail is noticed.
    // Going back to -1 makes the range test refuse it.
    if (five && !WholeWord(in.words[2], id)) id = -1;
    const auto x = five ? Number(in.words[3]) : std::nullopt;
    const auto y = five ? Number(in.words[4]) : std::nullopt;
    if (c.pointerType < 0 || id < 0 || id > 9 || !x || !y)
        return "pointer needs down, move or up, a finger 0 to 9 and X Y in screen pixels: " +
               Quoted(in.body);
    c.pointerId = id;
    c.screen = {*x, *y};
    return "";
}

std::string ReadName(const LineWords& in, ScriptCommand& c) {
    c.kind = in.verb == "scene"        ? ScriptCommand::Kind::startScene
             : in.verb == "tap-object" ? ScriptCommand::Kind::tapObject
                                       : ScriptCommand::Kind::expectScene;
    if (in.rest.empty()) return std::string(in.verb) + " needs a name";
    // Spaces inside the name are kept as typed. Whether an object to tap or an expected scene
    // exists shows only when the command runs.
    c.name = std::string(in.rest);
    return "";
}

using LineReader = std::string (*)(const LineWords&, ScriptCommand&);

// The reader of `verb`; null for an unknown command.
LineReader ReaderOf(std::string_view verb) {
    // Readers that serve several verbs treat the last one as "anything else", so a verb added here
    // also needs its own case in the reader, or it gets the wrong kind.
    if (verb == "tap" || verb == "press" || verb == "move") return ReadWorldPoint;
    if (verb == "release" || verb == "agree" || verb == "back") return ReadBare;
    if (verb == "wait" || verb == "wait-real") return ReadWait;
    if (verb == "seed") return ReadSeed;
    if (verb == "frame") return ReadFrame;
    if (verb == "pointer") return ReadPointer;
    if (verb == "scene" || verb == "tap-object" || verb == "expect-scene") return ReadName;
    return nullptr;
}

}  // namespace

ScriptLineResult ParseScriptLine(std::string_view text, int line) {
    ScriptLineResult r;
    LineWords in;
    // The comment goes first, since cutting it can leave spaces at the end for Trim to remove.
    in.body = Trim(StripComment(text));
    if (in.body.empty()) return r;
    in.words = Words(in.body);
    in.verb = in.words.front();
    // The body is trimmed, so the verb sits at its very start and its length is where the rest
    // begins.
    in.rest = Trim(in.body.substr(in.verb.size()));
    r.parsed.line = line;
    const LineReader read = ReaderOf(in.verb);
    std::string why =
        read ? read(in, r.parsed)
             : "unknown command " + Quoted(in.verb) + " (known: " + kKnownCommands + ")";
    if (!why.empty()) {
        r.error = "line " + std::to_string(line) + ": " + why;
        return r;
    }
    r.command = true;
    return r;
}

ScriptParseResult ParseScript(std::string_view text) {
    ScriptParseResult result;
    // A byte-order mark some editors write is not part of the first command.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    int line = 0;
    bool fingerDown = false;  // the finger state is known line by line, so misuse shows here
    long frames = 0;          // given by frame lines so far
    bool recording = false;   // a recording's own commands came before
    // A text that ends with a line feed gets one more round with an empty line, which yields no
    // command and then leaves the loop.
    for (std::size_t pos = 0;;) {
        ++line;
        const auto end = text.find('\n', pos);
        const std::string_view current =
            text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        if (current.size() > kMaxScriptLineBytes) {
            result.error = "line " + std::to_string(line) + ": longer than " +
                           std::to_string(kMaxScriptLineBytes) + " bytes";
            result.commands.clear();
            return result;
        }
        // The recorder ends every line it writes: a recording's last line without its end was
        // cut off (the game was killed while writing it) and is left out, whatever it reads.
        if (end == std::string_view::npos && recording && !Trim(current).empty()) {
            result.note = "line " + std::to_string(line) +
                          " is cut short (the recording ended there) and is left out";
            break;
        }
        ScriptLineResult r = ParseScriptLine(current, line);
        if (!r.error.empty()) {
            result.error = r.error;
            result.commands.clear();
            return result;
        }
        if (r.command) {
            if (std::string why = CheckFinger(r.parsed.kind, fingerDown); !why.empty()) {
                result.error = "line " + std::to_string(line) + ": " + why;
                result.commands.clear();
                return result;
            }
            // Tested before adding, so exactly kMaxScriptCommands are accepted and the next one is
            // refused.
            if (result.commands.size() == kMaxScriptCommands) {
                result.error = "line " + std::to_string(line) + ": more than " +
                               std::to_string(kMaxScriptCommands) + " commands";
                result.commands.clear();
                return result;
            }
            if (r.parsed.kind == ScriptCommand::Kind::frame) {
                frames += r.parsed.frames;
                if (frames > kMostScriptFrames) {
                    result.error = "line " + std::to_string(line) +
                                   ": the frames add up to more "
                                   "than " +
                                   std::to_string(kMostScriptFrames) +
                                   " (a day at 60 frames a second), the most a script plays";
                    result.commands.clear();
                    return result;
                }
            }
            using Kind = ScriptCommand::Kind;
            // Taken before the command is moved into the list.
            const Kind kind = r.parsed.kind;
            recording = recording || kind == Kind::seed || kind == Kind::startScene ||
                        kind == Kind::frame || kind == Kind::pointer;
            result.commands.push_back(std::move(r.parsed));
        }
        if (end == std::string_view::npos) break;
        pos = end + 1;
    }
    return result;
}

}  // namespace bot
