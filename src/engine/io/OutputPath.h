#pragma once
// Files the user names for the game to write (a recording, a screenshot). A regular file, or a
// name not taken yet, is the game's to replace atomically. Anything else the user pointed the
// game at is written through and never replaced: a link is followed to what it names (its
// file is overwritten in place), a pipe or a character device (/dev/null, a terminal) is opened
// without blocking the game (a pipe nobody reads is an error, not a hang). Folders, links that
// lead nowhere, sockets and block devices are refused.
#include <string>

namespace engine {

struct OutputPath {
    enum class Kind { refused, replace, writeThrough };
    Kind kind = Kind::refused;
    std::string problem;  // why it is refused: "is a folder", ...
};

// What writing to `path` would do; nothing is opened or created.
[[nodiscard]] OutputPath CheckOutputPath(const std::string& path);

// Opens `path` (a writeThrough kind) for writing without blocking: a pipe stays non-blocking,
// a regular file behind a link is emptied first. -1 with `error` set on failure.
[[nodiscard]] int OpenWriteThrough(const std::string& path, std::string& error);

// Writes `bytes` to `path` as its kind wants: an atomic replace, or written through waiting at
// most `patienceSeconds` for a pipe that takes its bytes slowly. False with `error` set (one
// phrase, without the path) on failure.
[[nodiscard]] bool WriteOutputFile(const std::string& path, const std::string& bytes,
                                   std::string& error, double patienceSeconds = 2.0);

// Writes everything from `data` to the non-blocking `fd`, polling while a pipe is full, for at
// most `patienceSeconds`; false with `error` set when it failed or time ran out.
[[nodiscard]] bool WriteAllWithin(int fd, const char* data, std::size_t size,
                                  double patienceSeconds, std::string& error);

}  // namespace engine
