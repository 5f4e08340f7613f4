/*
 * Renames a log that has reached its size limit; a filesystem error counts as nothing moved, so no
 * exception from the size checks reaches the caller.
 */
#include "engine/io/LogRotation.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace engine {

bool RotateLogIfLarge(const std::string& path, std::uintmax_t maxBytes) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size < maxBytes) return false;
    return std::rename(path.c_str(), (path + ".1").c_str()) == 0;
}

}  // namespace engine
