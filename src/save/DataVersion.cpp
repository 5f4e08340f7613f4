#include "save/DataVersion.h"

namespace save {

bool IsWellFormedVersion(std::string_view version) {
    // Short enough to appear in a file name (the old progress is kept aside under it).
    constexpr std::size_t kMaxLength = 24;
    if (version.empty() || version.size() > kMaxLength) return false;
    bool digitBefore = false;
    for (const char c : version) {
        if (c >= '0' && c <= '9') {
            digitBefore = true;
        } else if (c == '.' && digitBefore) {
            digitBefore = false;
        } else {
            return false;
        }
    }
    return digitBefore;
}

}  // namespace save
