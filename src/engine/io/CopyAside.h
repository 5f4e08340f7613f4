#pragma once
// Copies of a file kept beside it under a name that says why: "<name>.<label>-<UTC time>", for
// example "GameData.sav.damaged-20250102T030405Z". A copy is never overwritten: later copies of
// the same second are numbered on ("-2", "-3" ...), so names sort by age, and only the newest
// few copies of one label are kept.
#include <cstddef>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// How many kept-aside damaged copies of each file stay; older ones are removed.
inline constexpr std::size_t kDamagedCopiesKept = 3;

// "<path>.<label>-20250102T030405Z" for that moment (UTC).
[[nodiscard]] std::string CopyAsideName(const std::string& path, std::string_view label,
                                        std::time_t moment);

// Gives the file at `path` a second name CopyAsideName(path, label, now) (a hard link; a copy
// where links are not available), then removes the oldest copies of that label beyond
// `keepNewest` (0 keeps every copy). The file itself stays at `path`. Returns the new name, or
// nothing when the copy could not be made.
[[nodiscard]] std::optional<std::string> KeepCopyAside(const std::string& path,
                                                       std::string_view label,
                                                       std::size_t keepNewest);

// Removes all but the newest `keep` copies "<path>.<label>-<time>[-n]" of the file.
void PruneCopiesAside(const std::string& path, std::string_view label, std::size_t keep);

}  // namespace engine
