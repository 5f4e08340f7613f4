// sushi-save: dump and pack the game's encrypted save files (see SaveTool.h).
#include <iostream>
#include <string>
#include <vector>

#include "SaveTool.h"
#include "engine/io/AtomicFile.h"

int main(int argc, char** argv) {
    // A write beyond the file-size limit fails with a message instead of killing the tool.
    engine::TreatFileSizeLimitAsFailedWrite();
    std::vector<std::string> args(argv + 1, argv + argc);
    return RunSaveTool(args, std::cin, std::cout, std::cerr);
}
