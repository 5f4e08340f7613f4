// Remembers which recipe made each generated file, so unchanged sounds are not made again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace assetgen {

class StampFile {
  public:
    // A missing or damaged stamp file reads as empty: everything is simply made again.
    static StampFile Load(const std::filesystem::path& path);

    std::optional<std::uint64_t> Get(const std::string& relativePath) const;
    void Set(const std::string& relativePath, std::uint64_t hash) { entries_[relativePath] = hash; }
    void Erase(const std::string& relativePath) { entries_.erase(relativePath); }
    const std::map<std::string, std::uint64_t>& entries() const { return entries_; }

    // Written through a temporary file. Returns an error text, empty on success.
    std::string Save(const std::filesystem::path& path) const;

  private:
    std::map<std::string, std::uint64_t> entries_;
};

// Hash of a whole file's bytes; nothing when it cannot be read.
std::optional<std::uint64_t> HashFile(const std::filesystem::path& path);

}  // namespace assetgen
