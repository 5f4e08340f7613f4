/*
 * Holds the process's one data folder path, chosen explicitly or, on the first DataFolder() call
 * while it is empty, from the environment. The reference DataFolder() returns shows any later
 * SetDataFolder.
 */
#include "engine/io/DataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {

namespace {
std::string& Current() {
    static std::string folder;
    return folder;
}
}  // namespace

std::string DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/sushi-shop";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/sushi-shop";
    return "./sushi-shop-data";
}

void SetDataFolder(const std::string& path) {
    Current() = path;
    // A failure to create the folder is not reported here; DataFolderIsFolder shows whether it
    // exists.
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
}

bool DataFolderIsFolder() {
    std::error_code ec;
    return std::filesystem::is_directory(DataFolder(), ec);
}

const std::string& DataFolder() {
    if (Current().empty()) SetDataFolder(DefaultDataFolder());
    return Current();
}

}  // namespace engine
