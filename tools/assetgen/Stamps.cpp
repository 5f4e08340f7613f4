/*
 * Keeps one content hash per relative path in a small text file, so that a caller can compare a
 * file's present HashFile result with the stored one. Load and Save share the format: a header
 * line, then hexadecimal hash, tab and path.
 */
#include "Stamps.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <vector>

#include "Synth.h"

namespace assetgen {
namespace {

constexpr const char* kHeader = "# sushi-assetgen stamps 1";

}  // namespace

StampFile StampFile::Load(const std::filesystem::path& path) {
    StampFile stamps;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    // A missing file or a different header gives an empty set, not an error, so changing the
    // header discards all older stamps.
    if (!in || !std::getline(in, line) || line != kHeader) return stamps;
    while (std::getline(in, line)) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos || tab == 0 || tab + 1 >= line.size()) continue;
        std::uint64_t hash = 0;
        const auto [end, ec] = std::from_chars(line.data(), line.data() + tab, hash, 16);
        // The number must fill everything before the tab; "12zz" stops early and the line is
        // skipped.
        if (ec != std::errc() || end != line.data() + tab) continue;
        stamps.entries_[line.substr(tab + 1)] = hash;
    }
    return stamps;
}

std::optional<std::uint64_t> StampFile::Get(const std::string& relativePath) const {
    const auto it = entries_.find(relativePath);
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

std::string StampFile::Save(const std::filesystem::path& path) const {
    std::ostringstream text;
    text << kHeader << '\n';
    for (const auto& [relative, hash] : entries_) {
        // A 64-bit value needs at most 16 hexadecimal digits, so the conversion always fits.
        char digits[17];
        const auto [end, ec] = std::to_chars(digits, digits + 16, hash, 16);
        (void)ec;
        text << std::string(digits, end) << '\t' << relative << '\n';
    }
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    // Writing beside the target and renaming keeps the old stamps intact if writing fails. The
    // inner scope closes the stream before the rename.
    std::filesystem::path tmp = path;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << text.str();
        out.flush();
        if (!out) return "cannot write " + tmp.string();
    }
    std::filesystem::rename(tmp, path, ec);
    if (ec) return "cannot replace " + path.string() + ": " + ec.message();
    return {};
}

std::optional<std::uint64_t> HashFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::uint64_t hash = 0xcbf29ce484222325ull;
    std::vector<char> block(1 << 16);
    while (in) {
        in.read(block.data(), static_cast<std::streamsize>(block.size()));
        // Each block continues from the previous hash, and gcount limits the last, shorter block
        // to the bytes really read.
        hash =
            HashText(std::string_view(block.data(), static_cast<std::size_t>(in.gcount())), hash);
    }
    return hash;
}

}  // namespace assetgen
