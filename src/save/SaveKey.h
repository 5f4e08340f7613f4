#pragma once
// The save key: a build setting (32 ASCII letters) shared by every build, so each reads the
// others' files. It is never logged, shown in an error or printed by the save tool.
#include <string_view>

namespace save {

[[nodiscard]] std::string_view SaveKey();

}  // namespace save
