/*
 * Turns localisation text into a key-to-value map, with problems logged instead of thrown.
 * LoadTextTable fetches the resource and hands it to ParseTextTable, passing its path as the name
 * used in warnings.
 */
#include "presentation/TextTable.h"

#include "engine/Log.h"
#include "engine/io/Resources.h"

namespace presentation {

TextTable ParseTextTable(std::string_view text, std::string_view tableName) {
    TextTable table;
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        // Counted before blank lines are skipped, so warnings give the real line in the file.
        ++lineNumber;
        const std::size_t lf = text.find('\n');
        const std::string_view line = text.substr(0, lf);
        // A last line without a line feed takes all the remaining text, which ends the loop.
        text.remove_prefix(lf == std::string_view::npos ? text.size() : lf + 1);
        if (line.empty()) continue;
        const std::size_t first = line.find('=');
        if (first == std::string_view::npos) {
            // A stray "\r" of a blank line in a CRLF file is not worth a warning.
            if (line != "\r") {
                engine::LogWarning(std::string(tableName) + " line " + std::to_string(lineNumber) +
                                   " has no '=': skipped");
            }
            continue;
        }
        const std::string_view key = line.substr(0, first);
        std::string_view value = line.substr(first + 1);
        // For "k=a=b" the value is first "a=b" and is cut here to "a".
        if (const std::size_t second = value.find('='); second != std::string_view::npos)
            value = value.substr(0, second);
        // emplace leaves an existing entry alone and reports false, which keeps the first value.
        if (!table.emplace(std::string(key), std::string(value)).second) {
            engine::LogWarning(std::string(tableName) + " repeats the key '" + std::string(key) +
                               "' on line " + std::to_string(lineNumber) + ": first value kept");
        }
    }
    return table;
}

TextTable LoadTextTable(const std::string& resourcePath) {
    const auto text = engine::Resources::Get().LoadText(resourcePath);
    if (!text) {
        engine::LogWarning("text table missing: " + resourcePath);
        return {};
    }
    return ParseTextTable(*text, resourcePath);
}

}  // namespace presentation
