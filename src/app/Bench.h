#pragma once
// `sushi --bench`: measures what the performance budgets speak of and prints one line each:
// the start-up time to the first title frame, the median and 95th-percentile frame cost of
// every scene (update plus drawing, windowed or headless), and the peak memory.
#include <string>

#include "app/CommandLine.h"

namespace app {

// `startSeconds` is the wall time the process started at (steady clock seconds).
int RunBench(const Options& options, double startSeconds);

}  // namespace app
