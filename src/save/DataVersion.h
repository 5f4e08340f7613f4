#pragma once
// What a save version may look like: dot-separated whole numbers such as "1.0" or "2.10.3".
// A version file holding anything else (null, empty text, words) is damaged, not another
// version, so it never triggers the remake of the progress.
#include <string_view>

namespace save {

[[nodiscard]] bool IsWellFormedVersion(std::string_view version);

}  // namespace save
