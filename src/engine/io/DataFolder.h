#pragma once
// The persistent data folder of the game: where saves, preferences and the log live.
#include <string>

namespace engine {

// Set by --data-dir; otherwise the user's XDG data folder ($XDG_DATA_HOME or ~/.local/share,
// then "sushi-shop"). The folder is created when missing.
void SetDataFolder(const std::string& path);
[[nodiscard]] const std::string& DataFolder();
// The data folder is a folder (it could be made, and nothing else is in its place).
[[nodiscard]] bool DataFolderIsFolder();
// The folder the game would use without --data-dir.
[[nodiscard]] std::string DefaultDataFolder();

}  // namespace engine
