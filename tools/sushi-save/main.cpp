// sushi-save: dump and pack the game's encrypted save files (see SaveTool.h).
#include <iostream>
#include <string>
#include <vector>

#include "SaveTool.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return RunSaveTool(args, std::cin, std::cout, std::cerr);
}
