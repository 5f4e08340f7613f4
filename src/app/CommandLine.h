#pragma once
// The command line of the one game binary (play, tests, bots and benchmarks).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// The longest runs the command line asks for: beyond them a frame count would overflow.
inline constexpr long kMaxFrames = 1'000'000'000;
inline constexpr double kMaxSeconds = 10'000'000;

struct Options {
    std::string dataDir;  // empty: the user's data folder
    bool headless = false;
    std::optional<long> frames;     // quit after N frames
    std::optional<double> seconds;  // quit after S seconds of unscaled time
    std::string scene;              // empty: the title scene
    std::string screenshot;         // PNG of the last frame
    bool verbose = false;
    std::string lang;                   // "zh" or "en"; empty keeps the stored choice
    std::string script;                 // scripted input file
    std::string autoplay;               // dish, scene or "tour" the bot plays
    int repeat = 1;                     // rounds of the autoplay
    int reportEvery = 0;                // rounds between two lines of run figures (0: none)
    int drawEvery = 0;                  // headless: every n-th frame is drawn offscreen
    std::optional<std::uint32_t> seed;  // the random source's seed; a fresh one when absent
    std::string record;                 // write the run's touches and frame times to this file
    std::string host;                   // "desktop" or "scripted:OUTCOME"; empty: the desktop host
    bool bench = false;
    bool help = false;
};

struct ParseResult {
    Options options;
    std::string error;  // one line; empty when the command line is fine
};

[[nodiscard]] ParseResult ParseCommandLine(int argc, const char* const* argv);
[[nodiscard]] std::string HelpText();

// The line for a --scene (or a recording's scene) that is none of `known`: the name and the
// known ones, each with control characters and bytes that are not UTF-8 escaped and readable
// text (Chinese included) as it is.
[[nodiscard]] std::string UnknownSceneMessage(std::string_view name,
                                              const std::vector<std::string>& known);

}  // namespace app
