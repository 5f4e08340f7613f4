#pragma once
// The persistent key-value preference store (int, float, string by key). It is kept in one file
// in the data folder and every change is written at once, atomically. A damaged file is logged,
// kept aside and replaced by an empty store; the game never crashes on it.
#include <map>
#include <string>
#include <variant>

namespace engine {

class Preferences {
  public:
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

  private:
    using Value = std::variant<int, float, std::string>;
    void Save() const;
    std::map<std::string, Value> values_;
    std::string path_;
};

}  // namespace engine
