// sushi-assetgen: makes every effect, music track and voice line the game plays from the lists
// in assets/audio. Run by the build; see README.md for the recipe format.
#include <charconv>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>

#include "Generator.h"
#include "Icon.h"

namespace {

// The stream is a parameter because `--help` prints this text as normal output, while a bad
// command line prints it to the error stream.
void Usage(std::ostream& out) {
    out << "usage: sushi-assetgen --lists DIR (--out DIR | --check) [--espeak PROGRAM]\n"
           "                      [--english FILE [--festival PROGRAM]] [--jobs N] [--verbose]\n"
           "  --lists DIR       folder with effects.txt, music.txt and voices.txt\n"
           "  --out DIR         generated asset folder (receives Audio/Effect, Audio/BGM, "
           "Audio/Voices)\n"
           "  --check           only read and check the lists\n"
           "  --espeak PROGRAM  speech program (default espeak-ng, looked up in PATH)\n"
           "  --english FILE    English caption table (name=words): also make every voice\n"
           "                    line in English, into Audio/Voices/English\n"
           "  --festival PROGRAM  English speech program (default text2wave; without it\n"
           "                    espeak-ng's English)\n"
           "  --jobs N          worker threads (default: one per core)\n"
           "  --verbose         name every file made\n"
           "   or: sushi-assetgen --icon FILE [--size PIXELS] [--maskable]\n"
           "  --icon FILE       draw the application icon into the PNG file FILE (256 pixels)\n"
           "  --maskable        with --icon: the full-square form a phone's home screen masks\n";
}

}  // namespace

// Exit status: 0 when the work succeeded or help was asked for, 1 when drawing the icon or
// processing the lists failed, 2 when the command line cannot be used.
int main(int argc, char** argv) {
    assetgen::Options options;
    bool verbose = false;
    std::string iconPath;
    int iconSize = 256;
    bool maskable = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // An option that needs a value but comes last matches none of its branches and ends in the
        // final else as incomplete. The value itself is taken as it stands: `--out --check` names
        // a folder called "--check".
        const bool hasValue = i + 1 < argc;
        if (arg == "--lists" && hasValue) {
            options.listsDir = argv[++i];
        } else if (arg == "--out" && hasValue) {
            options.outDir = argv[++i];
        } else if (arg == "--espeak" && hasValue) {
            options.espeak = argv[++i];
        } else if (arg == "--festival" && hasValue) {
            options.festival = argv[++i];
        } else if (arg == "--english" && hasValue) {
            options.englishLines = argv[++i];
        } else if (arg == "--jobs" && hasValue) {
            const std::string_view value = argv[++i];
            unsigned jobs = 0;
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), jobs);
            // from_chars stops at the first character that is not a digit, so "8x" parses as 8 and
            // only the end test rejects it. A value too large for unsigned is caught by ec.
            if (ec != std::errc() || end != value.data() + value.size() || jobs == 0 ||
                jobs > 256) {
                std::cerr << "sushi-assetgen: --jobs needs a number from 1 to 256\n";
                return 2;
            }
            options.jobs = jobs;
        } else if (arg == "--icon" && hasValue) {
            iconPath = argv[++i];
        } else if (arg == "--size" && hasValue) {
            const std::string_view value = argv[++i];
            const auto [end, ec] =
                std::from_chars(value.data(), value.data() + value.size(), iconSize);
            // A failed parse leaves iconSize untouched. After "abc" it would still hold 256 and
            // pass the range test, so ec has to be tested as well. A negative number does parse,
            // and the lower bound rejects it.
            if (ec != std::errc() || end != value.data() + value.size() || iconSize < 16 ||
                iconSize > 1024) {
                std::cerr << "sushi-assetgen: --size needs a number from 16 to 1024\n";
                return 2;
            }
        } else if (arg == "--maskable") {
            maskable = true;
        } else if (arg == "--check") {
            options.checkOnly = true;
        } else if (arg == "--verbose") {
            verbose = true;
        } else if (arg == "--help" || arg == "-h") {
            // Arguments are handled from left to right, so a bad one before `--help` still ends
            // the run with status 2.
            Usage(std::cout);
            return 0;
        } else {
            std::cerr << "sushi-assetgen: unknown or incomplete argument '" << arg << "'\n";
            Usage(std::cerr);
            return 2;
        }
    }
    // Icon mode stands alone: it returns before the folder check below, so it needs neither
    // `--lists` nor `--out`.
    if (!iconPath.empty()) {
        std::string error;
        if (!assetgen::WriteIcon(iconPath, iconSize, error, maskable)) {
            std::cerr << "sushi-assetgen: " << error << '\n';
            return 1;
        }
        return 0;
    }
    // `--check` lifts the need for an output folder, but the lists folder is required either way.
    if (options.listsDir.empty() || (options.outDir.empty() && !options.checkOnly)) {
        Usage(std::cerr);
        return 2;
    }

    const assetgen::Report report = assetgen::Generate(options);
    // Messages go to the error stream, which keeps standard output to the made files and the
    // summary.
    for (const std::string& message : report.messages) std::cerr << message << '\n';
    if (options.checkOnly) {
        std::cout << "sushi-assetgen: lists checked, " << report.errors << " error(s)\n";
        // The count is reduced to 0 or 1 because many systems keep only the low 8 bits of an exit
        // status, where 256 errors would read as success.
        return report.errors > 0 ? 1 : 0;
    }
    // The names are printed after Generate has returned, so they are a list of results and not
    // live progress.
    if (verbose)
        for (const std::string& file : report.madeFiles) std::cout << "made " << file << '\n';
    std::cout << "sushi-assetgen: " << report.made << " made, " << report.upToDate
              << " up to date, " << report.removed << " removed, " << report.errors
              << " error(s)\n";
    return report.errors > 0 ? 1 : 0;
}
