#pragma once
// The command line of this run. On the desktop it is the process's own (desktop/). A browser
// page has none: its address's parameters stand for the options a player, a test or the bot
// would give (web/), e.g. "?autoplay=鱿鱼寿司&lang=en&seed=7" for
// "--autoplay 鱿鱼寿司 --lang en --seed 7". Only options that change how the game plays are
// taken from an address (autoplay, scene, lang, seed, repeat, host, frames, seconds, verbose);
// the others (files to read or write, folders) are refused there.
#include <string>
#include <vector>

namespace platform {

// argv[0] first.
[[nodiscard]] std::vector<std::string> CommandLineArguments(int argc, char** argv);

}  // namespace platform
