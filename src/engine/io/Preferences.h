#pragma once
// The persistent key-value preference store (int, float, string by key). It is kept in one file
// in the data folder and every change is written at once, atomically.
//
// Reading never throws and never loses a file: a file that cannot be read or parsed, that is
// longer than kMaxFileBytes or that holds entries of the wrong kind, is kept aside as
// "<name>.damaged-<UTC time>" (as the save files are, the newest few copies stay) with a warning,
// and the entries that read are kept. Numbers beyond what their kind holds are clamped (and
// logged). Nothing is ever written that cannot be read back: infinities are stored as the largest
// float, NaN is refused. A file that could not be kept aside is never overwritten; the store then
// lives in memory for the run.
#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace engine {

class Preferences {
  public:
    // A longer file is damage (kept aside): the game's few keys take a few hundred bytes.
    static constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;

    static Preferences& Get();

    // Loads the store from `filePath` (created on the first write). Without Open, the store
    // lives in memory only (tests).
    void Open(const std::string& filePath);
    void CloseForTests();

    [[nodiscard]] bool HasKey(const std::string& key) const;
    [[nodiscard]] int GetInt(const std::string& key, int defaultValue = 0) const;
    [[nodiscard]] float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    [[nodiscard]] std::string GetString(const std::string& key,
                                        const std::string& defaultValue = "") const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    [[nodiscard]] const std::string& FilePath() const { return path_; }
    // True from the first write of this run that failed (or was held back).
    [[nodiscard]] bool writeFailed() const { return writeFailed_; }

  private:
    using Value = std::variant<int, float, std::string>;
    void Save();
    // Keeps the file aside after `problem`; false (and the store stays in memory) when it could
    // not be kept.
    bool KeepFileAside(const std::string& problem);

    std::map<std::string, Value> values_;
    std::string path_;
    bool writable_ = true;       // false: the file on disk must not be replaced in this run
    bool writeFailing_ = false;  // the last write failed (its warning is given once)
    bool writeFailed_ = false;
};

}  // namespace engine
