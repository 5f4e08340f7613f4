#pragma once
// The lines of an input script, one command a line; blank lines and comments ("#" at the
// start of a line or after a space) are skipped. Coordinates are world units, times seconds.
//
//   tap X Y              press and release at a world point (the release one frame later)
//   press X Y            put the finger down at a world point
//   move X Y             slide the finger that is down to a world point
//   release              lift the finger where it is
//   tap-object NAME      tap at the touch point of the active object NAME (the rest of the
//                        line, spaces included)
//   wait SECONDS         game time (see ScriptPlayer.h for a stopped clock)
//   wait-real SECONDS    unscaled time, which runs on while the game clock is stopped
//   expect-scene NAME    the run fails unless NAME is the active scene now
//   agree                on the agreement screen of a fresh data folder: tap its agree button
//                        and wait for the title; anywhere else nothing
//   back                 the back key (Escape, a phone's back button), taking effect at the
//                        start of the next frame
//
// A recording (--record) replays a run exactly with four more commands:
//   seed N               the random source's seed (read before the game starts)
//   scene NAME           the scene the run started in (read before the game starts)
//   frame SECONDS [K]    the next K frames (1 by default) last SECONDS each (above 0, at most 1)
//   pointer down|move|up ID X Y   a touch event in design screen pixels, taking effect at the
//                        start of the frame that follows it
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace bot {

// The most frames a script or a recording plays (a day at 60 frames a second), and the longest
// wait one line may ask for: no script can make a run that never ends.
inline constexpr long kMostScriptFrames = 24L * 60 * 60 * 60;
inline constexpr double kMostWaitSeconds = 24.0 * 60 * 60;

struct ScriptCommand {
    enum class Kind {
        tap,
        press,
        move,
        release,
        tapObject,
        wait,
        waitReal,
        expectScene,
        seed,
        startScene,
        frame,
        pointer,
        agree,
        back,
    };

    Kind kind = Kind::tap;
    int line = 0;             // 1-based line of the script
    engine::Vec2 world{};     // tap, press, move
    float seconds = 0;        // wait, wait-real
    std::string name;         // tap-object, expect-scene, scene
    std::uint32_t seed = 0;   // seed
    double frameSeconds = 0;  // frame
    int frames = 1;           // frame
    int pointerType = 0;      // pointer: 0 down, 1 move, 2 up
    int pointerId = 0;        // pointer
    engine::Vec2 screen{};    // pointer
};

struct ScriptLineResult {
    bool command = false;  // false: a blank or comment line, or an error
    ScriptCommand parsed;
    std::string error;  // empty when the line is fine
};

// One line of a script (without its end of line); `line` is its 1-based number.
[[nodiscard]] ScriptLineResult ParseScriptLine(std::string_view text, int line);

// Bounds that keep a script's memory small: no line of a real script or recording comes near
// them (a whole recorded tour has some 30,000 commands).
inline constexpr std::size_t kMaxScriptLineBytes = 4096;
inline constexpr std::size_t kMaxScriptCommands = 1'000'000;

struct ScriptParseResult {
    std::vector<ScriptCommand> commands;
    std::string error;  // the first bad line: "line N: ..."; empty when all lines are fine
    std::string note;   // "line N ..." when a recording's cut last line was left out
};

[[nodiscard]] ScriptParseResult ParseScript(std::string_view text);

// `text` (a line, a name or a path from outside the game) made safe for a one-line message on
// a terminal: control characters, DEL and bytes that are not UTF-8 are shown as \xNN, C1
// controls and direction overrides as \uNNNN, a backslash as \\; text longer than
// `maxBytes` is cut at a character boundary and ends with "... (N bytes)".
[[nodiscard]] std::string EscapeForMessage(std::string_view text, std::size_t maxBytes = 80);

}  // namespace bot
