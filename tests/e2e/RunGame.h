#pragma once
// Runs the real game binary and the save tool as a player's shell would, in a fresh data
// folder per test.
#include <filesystem>
#include <map>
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

// Starts the game with `args` (shell words) in the background, its output thrown away, and
// returns its process id.
[[nodiscard]] int StartGameInBackground(const std::string& args);

// Every regular file below `dir` with its bytes, for checking that a run changed none of them.
[[nodiscard]] std::map<std::string, std::string> FilesBelow(const std::filesystem::path& dir);

// The last non-empty line of `text`.
[[nodiscard]] std::string LastLine(const std::string& text);

// An empty folder under the temporary folder, unique to this process and `name`. It is removed
// when the test process ends, unless a test failed: then it stays for a look.
[[nodiscard]] std::filesystem::path FreshDir(const std::string& name);

// The whole file (empty when it cannot be read).
[[nodiscard]] std::string ReadFile(const std::filesystem::path& file);
// `path` in single quotes, a word of a shell command line.
[[nodiscard]] std::string Quoted(const std::filesystem::path& path);

// A file with `text` in `dir`; returns its path.
std::filesystem::path WriteFile(const std::filesystem::path& dir, const std::string& name,
                                const std::string& text);

}  // namespace e2e
