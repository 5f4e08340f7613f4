/*
 * Turns relative resource paths into files on disk by trying a list of root folders in order. The
 * list lives in one shared instance, is chosen when Get() first runs and can be swapped later.
 * Resolve and List both pass their path through IsSafePath before joining it to a root, and
 * LoadText goes through Resolve. A missing file or folder gives an empty result.
 */
#include "engine/io/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <system_error>

#include "engine/io/AtomicFile.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Empty parts are dropped, so "a::b" gives the roots a and b, while ":" gives none and falls
// through to the folders below.
std::vector<std::string> DefaultRoots() {
    std::vector<std::string> roots;
    if (const char* env = std::getenv("SUSHI_ASSET_PATH"); env && *env) {
        std::string_view rest = env;
        while (!rest.empty()) {
            const auto colon = rest.find(':');
            const std::string_view part = rest.substr(0, colon);
            if (!part.empty()) roots.emplace_back(part);
            if (colon == std::string_view::npos) break;
            rest.remove_prefix(colon + 1);
        }
        if (!roots.empty()) return roots;
    }
    // An installed copy: share/sushi-shop beside the binary's bin folder.
    std::error_code ec;
    // For /opt/game/bin/sushi the two parent steps give /opt/game, hence
    // /opt/game/share/sushi-shop. If the link can't be read, the build folders are used.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const fs::path share = exe.parent_path().parent_path() / "share" / "sushi-shop";
        // The generated folder is not checked, because lookups skip a root that does not exist.
        if (fs::is_directory(share / "assets", ec))
            return {(share / "generated").string(), (share / "assets").string()};
    }
    // A build tree: the generated sounds and the source assets.
    return {SUSHI_GENERATED_ASSETS, SUSHI_SOURCE_ASSETS};
}

bool IsRegularFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

}  // namespace

Resources& Resources::Get() {
    static Resources instance;
    return instance;
}

Resources::Resources() : roots_(DefaultRoots()) {}

void Resources::SetRoots(std::vector<std::string> roots) {
    roots_ = std::move(roots);
}

void Resources::ResetRoots() {
    roots_ = DefaultRoots();
}

// Checks the path part by part. "Audio//x" fails on its empty middle part, while "Audio/" passes
// because its empty part is the last one.
bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    // The bound includes path.size() so that the empty part after a trailing slash is still
    // visited.
    while (start <= path.size()) {
        const auto slash = path.find('/', start);
        const std::string_view part = path.substr(
            start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        // A trailing slash names a folder, which List() accepts; empty inner parts are refused.
        if (part.empty() && slash != std::string_view::npos) return false;
        if (part == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

std::optional<std::string> Resources::Resolve(std::string_view path,
                                              const std::vector<std::string>& extensions) const {
    // IsSafePath refuses an empty path, so it must run before back().
    if (!IsSafePath(path) || path.back() == '/') return std::nullopt;
    // The root comes before the extension: "x.json" in the first root beats a plain "x" in the
    // second.
    for (const auto& root : roots_) {
        const fs::path base = fs::path(root) / fs::path(std::string(path));
        if (IsRegularFile(base)) return base.string();
        for (const auto& ext : extensions) {
            fs::path candidate = base;
            // Appends without a separator, so "Chinese" becomes "Chinese.json"; the / operator
            // would make a subfolder.
            candidate += ext;
            if (IsRegularFile(candidate)) return candidate.string();
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
    const auto file = Resolve(path, {".txt", ".json"});
    if (!file) return std::nullopt;
    return ReadWholeFile(*file);
}

std::vector<std::string> Resources::List(std::string_view folder,
                                         const std::vector<std::string>& extensions) const {
    std::string dir(folder);
    while (!dir.empty() && dir.back() == '/') dir.pop_back();
    // A folder of "" or "/" is empty by now and refused, so a root itself can't be listed.
    if (!IsSafePath(dir)) return {};
    // Keyed by the name without extension, so "a.ogg" and "a.wav" give one entry.
    std::map<std::string, bool> names;  // sorted, first root wins
    for (const auto& root : roots_) {
        std::error_code ec;
        fs::directory_iterator it(fs::path(root) / dir, ec);
        if (ec) continue;
        for (const auto& entry : it) {
            if (!entry.is_regular_file(ec)) continue;
            const fs::path& p = entry.path();
            const std::string ext = p.extension().string();
            if (std::find(extensions.begin(), extensions.end(), ext) == extensions.end()) continue;
            names.emplace(p.stem().string(), true);
        }
    }
    std::vector<std::string> out;
    out.reserve(names.size());
    for (const auto& [name, unused] : names) out.push_back(dir + "/" + name);
    return out;
}

}  // namespace engine
