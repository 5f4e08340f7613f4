#pragma once
// Text tables of the localisation: one entry per line, "key=value". The key is the text before
// the first '=', the value the text between the first and a second '=' (anything after a
// second '=' is dropped). Lines are split at line feeds only, so a carriage return before the
// line feed stays part of the value. Empty lines are skipped.
#include <map>
#include <string>
#include <string_view>

namespace presentation {

using TextTable = std::map<std::string, std::string, std::less<>>;

// Parses `text`. A line without '=' or a repeated key is a content error: it is logged with
// `tableName` and skipped (the first value of a key stays), never fatal.
[[nodiscard]] TextTable ParseTextTable(std::string_view text, std::string_view tableName);

// Loads and parses the text resource `resourcePath`; a missing table is logged and empty.
[[nodiscard]] TextTable LoadTextTable(const std::string& resourcePath);

}  // namespace presentation
