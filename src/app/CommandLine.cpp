#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace app {

namespace {

bool ParseLong(std::string_view text, long& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end;
}

bool ParseDouble(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end && *end == '\0' && std::isfinite(out);
}

}  // namespace

std::string HelpText() {
    return "usage: sushi [options]\n"
           "  --data-dir DIR     folder of the save files, preferences and log\n"
           "                     (default: $XDG_DATA_HOME/sushi-shop or "
           "~/.local/share/sushi-shop)\n"
           "  --headless         no window and no sound; fixed 1/60 s frames, as fast as possible\n"
           "  --frames N         quit after N frames\n"
           "  --seconds S        quit after S seconds (S x 60 frames when headless)\n"
           "  --scene NAME       start in the scene NAME\n"
           "  --lang zh|en       language of this run, Chinese by default (no choice is stored);\n"
           "                     in English the Chinese voice lines are muted\n"
           "  --script FILE      play the input lines of FILE (tap, press, move, release, wait, "
           "...)\n"
           "  --autoplay DISH    let the bot play one whole order of DISH\n"
           "  --screenshot FILE  write a PNG of the last frame before quitting\n"
           "  --bench            measure frame costs and print them\n"
           "  --verbose          also write log lines to stderr\n"
           "  --help             show this text\n";
}

ParseResult ParseCommandLine(int argc, const char* const* argv) {
    ParseResult r;
    Options& o = r.options;
    auto need = [&](int& i, std::string_view flag, std::string& value) -> bool {
        if (i + 1 >= argc) {
            r.error = std::string(flag) + " needs a value";
            return false;
        }
        value = argv[++i];
        return true;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        std::string value;
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--verbose") {
            o.verbose = true;
        } else if (arg == "--bench") {
            o.bench = true;
        } else if (arg == "--data-dir") {
            if (!need(i, arg, o.dataDir)) return r;
            if (o.dataDir.empty()) return r.error = "--data-dir needs a folder", r;
        } else if (arg == "--frames") {
            long n = 0;
            if (!need(i, arg, value)) return r;
            if (!ParseLong(value, n) || n < 1)
                return r.error = "--frames needs a whole number of at least 1, not '" + value + "'",
                       r;
            o.frames = n;
        } else if (arg == "--seconds") {
            double s = 0;
            if (!need(i, arg, value)) return r;
            if (!ParseDouble(value, s) || s <= 0)
                return r.error = "--seconds needs a number above 0, not '" + value + "'", r;
            o.seconds = s;
        } else if (arg == "--scene") {
            if (!need(i, arg, o.scene)) return r;
        } else if (arg == "--screenshot") {
            if (!need(i, arg, o.screenshot)) return r;
        } else if (arg == "--lang") {
            if (!need(i, arg, o.lang)) return r;
            if (o.lang != "zh" && o.lang != "en")
                return r.error = "--lang takes zh or en, not '" + o.lang + "'", r;
        } else if (arg == "--script") {
            if (!need(i, arg, o.script)) return r;
        } else if (arg == "--autoplay") {
            if (!need(i, arg, o.autoplay)) return r;
        } else {
            r.error = "unknown option '" + std::string(arg) + "' (see --help)";
            return r;
        }
    }
    return r;
}

}  // namespace app
