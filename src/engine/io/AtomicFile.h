#pragma once
// Whole-file reads and atomic replacement of a file: the new content is written to a temporary
// file beside the target, flushed to disk and renamed over it, so a crash or a full disk never
// leaves a half-written file behind.
#include <optional>
#include <string>

namespace engine {

// Returns false (and leaves the old file untouched) when any step fails.
[[nodiscard]] bool WriteFileAtomically(const std::string& path, const std::string& bytes);

// The whole file, or nothing when it cannot be read.
[[nodiscard]] std::optional<std::string> ReadWholeFile(const std::string& path);

}  // namespace engine
