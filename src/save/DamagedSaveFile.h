#pragma once
// Keeping a save file that cannot be read: it gets the name "<name>.damaged-<UTC timestamp>"
// beside itself, so it is never overwritten and can be looked at or repaired later. Only the
// newest engine::kDamagedCopiesKept damaged copies of each file are kept.
#include <ctime>
#include <optional>
#include <string>

namespace save {

// "<path>.damaged-20250102T030405Z" for that moment (UTC).
[[nodiscard]] std::string DamagedFileName(const std::string& path, std::time_t moment);

// Gives the file at `path` its damaged name as a second name (a hard link; a copy where links
// are not available), adding "-2", "-3" ... if that name is taken, and removes the oldest
// damaged copies beyond the kept few. The file stays at `path` until the caller replaces it
// atomically or removes it, so no crash in between can leave the save folder without either
// copy. Returns the damaged name, or nothing on failure.
[[nodiscard]] std::optional<std::string> KeepDamagedCopy(const std::string& path);

}  // namespace save
