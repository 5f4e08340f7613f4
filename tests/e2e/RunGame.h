#pragma once
// Runs the real game binary and the save tool as a player's shell would, in a fresh data
// folder per test.
#include <filesystem>
#include <string>

namespace e2e {

struct RunResult {
    int exitCode = -1;
    std::string out;  // standard output
    std::string err;  // standard error
};

// `args` are appended to the binary's path as they stand (quote them as a shell needs).
[[nodiscard]] RunResult Run(const std::string& binary, const std::string& args);
[[nodiscard]] RunResult RunGame(const std::string& args);

// The last non-empty line of `text`.
[[nodiscard]] std::string LastLine(const std::string& text);

// An empty folder under the temporary folder, unique to this process and `name`.
[[nodiscard]] std::filesystem::path FreshDir(const std::string& name);

// A file with `text` in `dir`; returns its path.
std::filesystem::path WriteFile(const std::filesystem::path& dir, const std::string& name,
                                const std::string& text);

}  // namespace e2e
