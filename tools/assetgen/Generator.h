// Turns the three sound lists into the game's clip folders, making only what changed.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

struct Options {
    std::filesystem::path listsDir;      // holds effects.txt, music.txt and voices.txt
    std::filesystem::path outDir;        // receives Audio/Effect, Audio/BGM, Audio/Voices(/English)
    std::string espeak = "espeak-ng";    // Chinese speech (and English without festival)
    std::string festival = "text2wave";  // English speech, festival's program
    // The English caption table; when given, every line is also made in English into
    // Audio/Voices/English.
    std::filesystem::path englishLines;
    unsigned jobs = 0;       // worker threads; 0 = one per core
    bool checkOnly = false;  // read and check the lists, make nothing
};

struct Report {
    int made = 0;
    int upToDate = 0;
    int removed = 0;
    int errors = 0;
    int warnings = 0;
    std::vector<std::string> messages;   // "file:line: error: ..." style, in list order
    std::vector<std::string> madeFiles;  // relative to outDir
};

// Never throws for bad input: every bad line is reported and the rest is still made.
Report Generate(const Options& options);

}  // namespace assetgen
