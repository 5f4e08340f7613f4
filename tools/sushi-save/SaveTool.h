#pragma once
// The save tool's commands: `dump FILE` prints a save file's plaintext JSON, `pack FILE` writes
// JSON from standard input into a save file. Returns the process exit status.
#include <iosfwd>
#include <string>
#include <vector>

int RunSaveTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err);
