/*
 * Turns a tab-separated text file into entries of columns, skipping blank and comment lines but
 * still counting them, so that an entry's number is its real line in the file.
 */
#include "Lists.h"

#include <fstream>

#include "Text.h"

namespace assetgen {

std::optional<ListFile> ReadList(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path.string();
        return std::nullopt;
    }
    ListFile file;
    file.path = path;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // Left in place, a UTF-8 byte order mark would stick to the first column or hide a leading
        // '#'.
        if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string_view trimmed = Trim(line);
        if (trimmed.empty() || trimmed.front() == '#') continue;
        ListLine entry;
        entry.number = number;
        for (std::string_view column : Split(line, '\t'))
            if (!column.empty()) entry.columns.emplace_back(column);
        file.lines.push_back(std::move(entry));
    }
    return file;
}

}  // namespace assetgen
