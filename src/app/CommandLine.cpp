/*
 * Turns the argument vector into an Options value or a one-line error, and holds the help text and
 * the message for an unknown scene name. ParseCommandLine walks the arguments through an Args
 * cursor and offers each one to the switch, number and text parsers in turn until one recognises
 * it. A parser that needs a value pulls it from the same cursor, which moves the walk past it. The
 * first bad argument ends the walk, and rules that span several options are checked only after all
 * of them were read.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "ads/ScriptedHost.h"
#include "bot/Autoplay.h"
#include "bot/ScriptCommand.h"
#include "engine/NumberText.h"

namespace app {

namespace {

// A whole number in plain decimal digits (no sign, no spaces, no other base).
// A whole number in `Whole` (a seed needs 64 bits where long has 32, as on WebAssembly).
template <class Whole>
bool ParseLong(std::string_view text, Whole& out) {
    // from_chars accepts a leading minus for signed types, so the first character is checked here:
    // "-5" is refused before it is parsed.
    if (text.empty() || text.front() < '0' || text.front() > '9') return false;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    // Both tests matter: `ec` reports a number too large for `Whole`, and `p == end` refuses a
    // tail, as in "12x", where parsing stops at the x.
    return ec == std::errc() && p == end;
}

// A decimal number such as 12, 2.5 or 1e3 (no sign, no spaces, no hexadecimal, no inf or nan).
bool ParseDouble(std::string_view text, double& out) {
    // The first character may be a dot, so ".5" goes on to the parser, while "-1", "inf" and "nan"
    // stop here.
    if (text.empty() || !((text.front() >= '0' && text.front() <= '9') || text.front() == '.'))
        return false;
    const char* end = text.data() + text.size();
    auto [p, ec] = engine::FloatFromChars(text.data(), end, out);
    return ec == std::errc() && p == end && std::isfinite(out);
}

// Quotes a piece of user input for an error message, escaped first because ParseResult promises an
// error of one line.
std::string Shown(std::string_view value) {
    return "'" + bot::EscapeForMessage(value) + "'";
}

}  // namespace

std::string UnknownSceneMessage(std::string_view name, const std::vector<std::string>& known) {
    std::string list;
    // The length limit grows with the name, so a name of 5 bytes may take up to 21 characters once
    // escaped.
    for (const std::string& n : known)
        list +=
            (list.empty() ? "" : ", ") + bot::EscapeForMessage(n, 4 * n.size() + 1);  // never cut
    return "unknown scene " + Shown(name) + "; known scenes: " + list;
}

// The limits in this text are written out by hand, not built from kMaxFrames or kMaxSeconds, so a
// changed limit or a new flag must be edited here as well as in the parsers.
std::string HelpText() {
    return "usage: sushi [options]\n"
           "  --data-dir DIR     folder of the save files, preferences and log\n"
           "                     (default: $XDG_DATA_HOME/sushi-shop or "
           "~/.local/share/sushi-shop);\n"
           "                     one copy of the game uses a data folder at a time\n"
           "  --headless         no window and no sound; fixed 1/60 s frames, as fast as possible\n"
           "  --frames N         quit after N frames (1 to 1000000000)\n"
           "  --seconds S        quit after S seconds (S x 60 frames when headless; above 0, at "
           "most 10000000)\n"
           "  --scene NAME       start in the scene NAME\n"
           "  --lang zh|en       language of this run, Chinese by default (no choice is stored);\n"
           "                     in English the Chinese voice lines are muted\n"
           "  --script FILE      play the input lines of FILE (tap, press, move, release, wait, "
           "...)\n"
           "  --autoplay DISH    let the bot play one whole order of DISH\n"
           "                     (a fresh data folder opens on the agreement screen first: the\n"
           "                     bot agrees by touch, a script with its command agree)\n"
           "  --autoplay SCENE   let the bot play one station or mini-game alone\n"
           "  --autoplay tour    let the bot play every dish and every mini-game from the title\n"
           "  --autoplay monkey  let a seeded monkey hammer every scene (with --scene NAME only\n"
           "                     that one) and check for freezes, dead ends and the ledger;\n"
           "                     --seed picks its gestures, --seconds the game time of its turns\n"
           "  --repeat N         play the autoplay's dish, mini-game or tour N times over (1 to "
           "100000)\n"
           "                     and check the save against what it paid out and used up\n"
           "  --report-every K   with --repeat: a line of memory, objects, textures and open "
           "files\n"
           "                     after the first round, every K rounds and after the last\n"
           "  --draw-every N     headless: draw every N-th frame offscreen as a window would\n"
           "  --seed N           seed of the random source (0 to 4294967295), to repeat a run\n"
           "  --record FILE      write the run's touches, seed and frame times to FILE as a "
           "script\n"
           "                     that --script FILE plays back exactly\n"
           "  --screenshot FILE  write a PNG of the last frame before quitting\n"
           "  --host HOST        who answers the game's ad, video and link calls: desktop (the\n"
           "                     default: a video card with a countdown, the game's own\n"
           "                     promotions, links opened after the parental gate) or\n"
           "                     scripted:OUTCOME, which shows and opens nothing and answers\n"
           "                     every call with OUTCOME: success, failure, loadfail, cancel or\n"
           "                     silent (no answer), e.g. --host scripted:cancel\n"
           "  --bench            measure frame costs and print them; with --autoplay, how much\n"
           "                     faster than real time the run went, start-up included\n"
           "  --verbose          also write log lines to stderr\n"
           "  --help             show this text\n"
           "exit status: 0 fine, 1 the run failed, 2 a bad command line, 3 the data folder is in "
           "use by another copy of the game\n";
}

namespace {

// The arguments, read one at a time; `error` holds what was wrong with the last one.
struct Args {
    int argc;
    const char* const* argv;
    // Index of the argument being read. It starts at 1 to skip the program name; Value() moves it
    // onto the flag's value, and the loop in ParseCommandLine then steps past that.
    int i = 1;
    std::string error;

    // Stores the message and returns false, so a parser can write `return in.Fail(...)`. Where the
    // parser returns std::optional<bool>, that false becomes a present value, which is distinct
    // from nullopt, "not my flag".
    bool Fail(std::string message) {
        error = std::move(message);
        return false;
    }
    // The value after `flag`; false when there is none.
    bool Value(std::string_view flag, std::string& value) {
        // The next argument is taken whatever it looks like: in `--scene --headless` the scene
        // name becomes "--headless" and the switch is not set.
        if (i + 1 >= argc) return Fail(std::string(flag) + " needs a value");
        value = argv[++i];
        return true;
    }
    // A value that may not be empty; `what` names what the flag needs.
    bool Text(std::string_view flag, std::string& value, const char* what) {
        if (!Value(flag, value)) return false;
        if (value.empty()) return Fail(std::string(flag) + " needs " + what);
        return true;
    }
};

// The flags without a value; false when `arg` is none of them.
bool ParseSwitch(std::string_view arg, Options& o) {
    // False only means that the argument is no switch; it sets no error, and the caller goes on to
    // the other parsers.
    if (arg == "--help" || arg == "-h")
        o.help = true;
    else if (arg == "--headless")
        o.headless = true;
    else if (arg == "--verbose")
        o.verbose = true;
    else if (arg == "--bench")
        o.bench = true;
    else
        return false;
    return true;
}

// The flags that take a number: nothing when `arg` is none of them, else whether its value
// was good.
std::optional<bool> ParseNumberOption(std::string_view arg, Args& in, Options& o) {
    std::string value;
    if (arg == "--frames") {
        long n = 0;
        if (!in.Value(arg, value)) return false;
        // The parse comes first in the condition, so the range is tested only on a number that was
        // really read; "0" parses but fails the lower bound.
        if (!ParseLong(value, n) || n < 1 || n > kMaxFrames)
            return in.Fail("--frames needs a whole number from 1 to " + std::to_string(kMaxFrames) +
                           ", not " + Shown(value));
        o.frames = n;
    } else if (arg == "--seconds") {
        double s = 0;
        if (!in.Value(arg, value)) return false;
        if (!ParseDouble(value, s) || s <= 0 || s > kMaxSeconds)
            return in.Fail("--seconds needs a number above 0 and at most " +
                           std::to_string(static_cast<long>(kMaxSeconds)) + ", not " +
                           Shown(value));
        o.seconds = s;
    } else if (arg == "--seed") {
        // long long rather than long, since the upper bound 4294967295 does not fit a long of 32
        // bits.
        long long n = 0;
        if (!in.Value(arg, value)) return false;
        if (!ParseLong(value, n) || n < 0 || n > 4294967295LL)
            return in.Fail("--seed needs a whole number from 0 to 4294967295, not " + Shown(value));
        // The range check above makes this cast exact.
        o.seed = static_cast<std::uint32_t>(n);
    } else if (arg == "--repeat" || arg == "--report-every" || arg == "--draw-every") {
        long n = 0;
        if (!in.Value(arg, value)) return false;
        // The three flags share one parser and differ in the upper bound and the field they fill.
        // The fields are int, and kMaxFrames (1000000000) stays below the largest 32-bit int,
        // 2147483647; raising it past that would break the cast below.
        const long most = arg == "--repeat" ? bot::Autoplay::kMaxRepeat : kMaxFrames;
        if (!ParseLong(value, n) || n < 1 || n > most)
            return in.Fail(std::string(arg) + " needs a whole number from 1 to " +
                           std::to_string(most) + ", not " + Shown(value));
        (arg == "--repeat"         ? o.repeat
         : arg == "--report-every" ? o.reportEvery
                                   : o.drawEvery) = static_cast<int>(n);
    } else {
        return std::nullopt;
    }
    return true;
}

// --host desktop or --host scripted:OUTCOME.
bool ParseHost(Args& in, Options& o) {
    if (!in.Value("--host", o.host)) return false;
    constexpr std::string_view kScripted = "scripted:";
    // A view into o.host, so o.host must not change while `h` is in use.
    const std::string_view h = o.host;
    // The order keeps the second substr in bounds: it runs only once the 9-character prefix has
    // matched, so `h` is at least that long. "scripted:cancel" hands "cancel" to ParseOutcome,
    // while a shorter text such as "desk" simply fails the comparison.
    const bool scripted = h.substr(0, kScripted.size()) == kScripted &&
                          ads::ScriptedHost::ParseOutcome(std::string(h.substr(kScripted.size())));
    if (h != "desktop" && !scripted)
        return in.Fail(
            "--host takes desktop or scripted:success|failure|loadfail|cancel|silent, "
            "not " +
            Shown(o.host));
    return true;
}

// The flags that take a name, a file or a folder: nothing when `arg` is none of them, else
// whether its value was good.
std::optional<bool> ParseTextOption(std::string_view arg, Args& in, Options& o) {
    if (arg == "--data-dir") {
        if (!in.Value(arg, o.dataDir)) return false;
        if (o.dataDir.empty()) return in.Fail("--data-dir needs a folder");
        return true;
    }
    if (arg == "--lang") {
        if (!in.Value(arg, o.lang)) return false;
        // An empty value is refused here too, which keeps an empty `lang` meaning that the option
        // was not given.
        if (o.lang != "zh" && o.lang != "en")
            return in.Fail("--lang takes zh or en, not " + Shown(o.lang));
        return true;
    }
    if (arg == "--host") return ParseHost(in, o);
    // Only emptiness is checked from here on, because an empty field stands for an absent option.
    // Whether the scene, file or dish exists is not tested while parsing.
    if (arg == "--scene") return in.Text(arg, o.scene, "a scene name");
    if (arg == "--screenshot") return in.Text(arg, o.screenshot, "a file");
    if (arg == "--script") return in.Text(arg, o.script, "a file");
    if (arg == "--record") return in.Text(arg, o.record, "a file");
    if (arg == "--autoplay") return in.Text(arg, o.autoplay, "a dish name");
    return std::nullopt;
}

}  // namespace

// On an error the options read so far stay filled in, so a caller has to look at `error` before
// using them. A value flag given twice keeps its last value, and --help does not end the walk, so
// a bad argument after it is still reported.
ParseResult ParseCommandLine(int argc, const char* const* argv) {
    ParseResult r;
    Options& o = r.options;
    Args in{argc, argv, 1, {}};
    for (; in.i < argc; ++in.i) {
        const std::string_view arg = argv[in.i];
        if (ParseSwitch(arg, o)) continue;
        // `good` has three states: nullopt for a flag nobody has recognised yet, true for a flag
        // read well, and false for a known flag with a bad value. The text parser is asked only in
        // the first case, so a bad number is never mistaken for an unknown option.
        std::optional<bool> good = ParseNumberOption(arg, in, o);
        if (!good) good = ParseTextOption(arg, in, o);
        if (!good) {
            r.error = "unknown option " + Shown(arg) + " (see --help)";
            return r;
        }
        if (!*good) {
            r.error = in.error;
            return r;
        }
    }
    // These checks wait until the end so that the order of the options does not matter. At most
    // one of the three can apply: the first two need different autoplay values, and the third
    // needs `repeat` to be 1. An explicit `--repeat 1` looks the same as the default here.
    if (o.repeat > 1 && o.autoplay.empty()) r.error = "--repeat needs --autoplay";
    if (o.repeat > 1 && o.autoplay == "monkey")
        r.error = "--repeat does not take the monkey: --seconds sets its length";
    if (o.reportEvery > 0 && o.repeat == 1) r.error = "--report-every needs --repeat";
    return r;
}

}  // namespace app
