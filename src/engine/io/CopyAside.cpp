/*
 * Names, finds and prunes the time-stamped copies of a file, with the folder's own file names as
 * the only record. KeepCopyAside builds a name from the current second, scans the folder for
 * copies of that second to pick a free number, links or copies the file there, and then prunes.
 * Scan and prune both rely on ParseCopySuffix, so files whose suffix it rejects are neither
 * counted nor removed.
 */
#include "engine/io/CopyAside.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/io/AtomicFile.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The order of one kept copy: its time stamp, then the number added when the name was taken.
struct CopyAge {
    std::string stamp;
    long number = 1;
    fs::path path;
};

constexpr std::size_t kStampLength = 16;  // "20250102T030405Z"

// "20250102T030405Z" or "20250102T030405Z-7"; nothing for a name the game did not make.
std::optional<CopyAge> ParseCopySuffix(std::string_view suffix) {
    if (suffix.size() < kStampLength) return std::nullopt;
    const std::string_view stamp = suffix.substr(0, kStampLength);
    for (std::size_t i = 0; i < kStampLength; ++i) {
        const bool digit = std::isdigit(static_cast<unsigned char>(stamp[i])) != 0;
        // Only the shape is checked, with 'T' at index 8, 'Z' at index 15 and digits elsewhere; a
        // month of 99 would pass.
        if (i == 8 ? stamp[i] != 'T' : i == 15 ? stamp[i] != 'Z' : !digit) return std::nullopt;
    }
    CopyAge age{std::string(stamp), 1, {}};
    std::string_view rest = suffix.substr(kStampLength);
    if (rest.empty()) return age;
    // At most eight digits may follow the dash, so n stays below 100,000,000 and cannot overflow a
    // long.
    if (rest.front() != '-' || rest.size() == 1 || rest.size() > 9) return std::nullopt;
    rest.remove_prefix(1);
    long n = 0;
    for (const char c : rest) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        n = n * 10 + (c - '0');
    }
    age.number = n;
    return age;
}

// The copies "<path>.<label>-<time>[-n]" beside the file, in no order.
std::vector<CopyAge> CopiesAside(const std::string& path, std::string_view label) {
    const fs::path file(path);
    const std::string prefix = file.filename().string() + "." + std::string(label) + "-";
    std::vector<CopyAge> copies;
    std::error_code ec;
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    // A folder that cannot be read ends the loop through ec, and the copies found so far are
    // returned.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix)) continue;
        if (auto age = ParseCopySuffix(std::string_view(name).substr(prefix.size()))) {
            age->path = it->path();
            copies.push_back(std::move(*age));
        }
    }
    return copies;
}

}  // namespace

std::string CopyAsideName(const std::string& path, std::string_view label, std::time_t moment) {
    std::tm utc{};
    gmtime_r(&moment, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    return path + "." + std::string(label) + "-" + stamp;
}

std::optional<std::string> KeepCopyAside(const std::string& path, std::string_view label,
                                         std::size_t keepNewest) {
    const std::string base = CopyAsideName(path, label, std::time(nullptr));
    // Within one second the names are numbered on from the highest number of that second
    // (never filling a gap that pruning left), so a newer copy always sorts after an older one.
    long number = 0;
    for (const CopyAge& copy : CopiesAside(path, label))
        if (copy.stamp == base.substr(base.size() - kStampLength))
            number = std::max(number, copy.number);
    std::string target = number == 0 ? base : base + "-" + std::to_string(number + 1);
    std::error_code ec;
    // symlink_status does not follow links, so even a dangling link counts as a taken name. With
    // copies up to "-3" the first try is "-4" and this loop goes on from "-5".
    for (long n = std::max(2L, number + 2); fs::exists(fs::symlink_status(target, ec)); ++n)
        target = base + "-" + std::to_string(n);
    // The link shares its content with `path`. It keeps the old bytes when WriteFileAtomically
    // later renames a new file over `path`, but a write in place would change both.
    fs::create_hard_link(path, target, ec);
    bool kept = !ec;
    if (!kept) {
        const auto bytes = ReadWholeFile(path);
        kept = bytes && WriteFileAtomically(target, *bytes);
    }
    if (!kept) return std::nullopt;
    // Zero must not reach the prune, which would then remove every copy, the new one included.
    if (keepNewest > 0) PruneCopiesAside(path, label, keepNewest);
    return target;
}

void PruneCopiesAside(const std::string& path, std::string_view label, std::size_t keep) {
    std::vector<CopyAge> copies = CopiesAside(path, label);
    if (copies.size() <= keep) return;
    std::error_code ec;
    // Newest first. Stamps have a fixed width, so comparing them as text follows time; numbers
    // compare as numbers, so 10 counts as newer than 9.
    std::sort(copies.begin(), copies.end(), [](const CopyAge& a, const CopyAge& b) {
        return a.stamp != b.stamp ? a.stamp > b.stamp : a.number > b.number;
    });
    for (std::size_t i = keep; i < copies.size(); ++i) fs::remove(copies[i].path, ec);
}

}  // namespace engine
