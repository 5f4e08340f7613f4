#pragma once
// Whole-file reads and atomic replacement of a file: the new content is written to a temporary
// file beside the target, flushed to disk and renamed over it, so a crash or a full disk never
// leaves a half-written file behind.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

namespace engine {

// Returns false (and leaves the old file untouched) when any step fails; `error` then says why.
[[nodiscard]] bool WriteFileAtomically(const std::string& path, const std::string& bytes,
                                       std::error_code& error);
[[nodiscard]] bool WriteFileAtomically(const std::string& path, const std::string& bytes);

// The whole file, or nothing when it cannot be read, is not a regular file (a folder, a
// device, a pipe) or is longer than `maxBytes` (then read no further, error EFBIG); `error`
// then says why.
[[nodiscard]] std::optional<std::string> ReadWholeFile(
    const std::string& path, std::error_code& error,
    std::uintmax_t maxBytes = std::numeric_limits<std::uintmax_t>::max());
[[nodiscard]] std::optional<std::string> ReadWholeFile(const std::string& path);

// A write beyond the process's file-size limit normally ends the program (SIGXFSZ); after this
// call it fails like a write to a full disk. Programs call it once at start.
void TreatFileSizeLimitAsFailedWrite();

}  // namespace engine
