// The sound lists: one entry a line, columns separated by tabs, '#' starts a comment line.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace assetgen {

struct ListLine {
    int number = 0;                    // 1-based line number in the file
    std::vector<std::string> columns;  // runs of tabs count as one separator
};

struct ListFile {
    std::filesystem::path path;
    std::vector<ListLine> lines;  // blank and comment lines left out
};

std::optional<ListFile> ReadList(const std::filesystem::path& path, std::string& error);

}  // namespace assetgen
