#pragma once
// The log file is rotated when it reaches kLogRotateBytes: "sushi.log" becomes "sushi.log.1"
// (replacing the older one), and a new "sushi.log" begins. So the log never takes more than
// about twice that size on disk.
#include <cstdint>
#include <string>

namespace engine {

inline constexpr std::uintmax_t kLogRotateBytes = 1024 * 1024;

// Moves `path` to `path` + ".1" when it is at least `maxBytes` long. False when nothing moved.
bool RotateLogIfLarge(const std::string& path, std::uintmax_t maxBytes = kLogRotateBytes);

}  // namespace engine
