#include "save/DamagedSaveFile.h"

#include <filesystem>
#include <system_error>

#include "engine/io/AtomicFile.h"

namespace save {

std::string DamagedFileName(const std::string& path, std::time_t moment) {
    std::tm utc{};
    gmtime_r(&moment, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    return path + ".damaged-" + stamp;
}

std::optional<std::string> KeepDamagedCopy(const std::string& path) {
    namespace fs = std::filesystem;
    const std::string base = DamagedFileName(path, std::time(nullptr));
    std::string target = base;
    std::error_code ec;
    for (int n = 2; fs::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
    fs::create_hard_link(path, target, ec);
    if (!ec) return target;
    const auto bytes = engine::ReadWholeFile(path);
    if (bytes && engine::WriteFileAtomically(target, *bytes)) return target;
    return std::nullopt;
}

}  // namespace save
