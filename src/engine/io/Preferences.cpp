#include "engine/io/Preferences.h"

#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/io/AtomicFile.h"

namespace engine {

Preferences& Preferences::Get() {
    static Preferences prefs;
    return prefs;
}

void Preferences::Open(const std::string& filePath) {
    values_.clear();
    path_ = filePath;
    auto text = ReadWholeFile(filePath);
    if (!text) return;
    try {
        const auto doc = nlohmann::json::parse(*text);
        for (const auto& [key, entry] : doc.items()) {
            const std::string type = entry.at("t").get<std::string>();
            if (type == "i")
                values_[key] = entry.at("v").get<int>();
            else if (type == "f")
                values_[key] = entry.at("v").get<float>();
            else
                values_[key] = entry.at("v").get<std::string>();
        }
    } catch (const std::exception&) {
        values_.clear();
        const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
        const std::string aside = filePath + ".damaged-" + std::to_string(stamp);
        std::rename(filePath.c_str(), aside.c_str());
        LogWarning("preference file is damaged, kept aside as " + aside);
    }
}

void Preferences::CloseForTests() {
    values_.clear();
    path_.clear();
}

bool Preferences::HasKey(const std::string& key) const {
    return values_.count(key) > 0;
}

int Preferences::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (const int* v = std::get_if<int>(&it->second)) return *v;
    return defaultValue;
}

float Preferences::GetFloat(const std::string& key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (const float* v = std::get_if<float>(&it->second)) return *v;
    return defaultValue;
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
    return defaultValue;
}

void Preferences::SetInt(const std::string& key, int value) {
    values_[key] = value;
    Save();
}

void Preferences::SetFloat(const std::string& key, float value) {
    values_[key] = value;
    Save();
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
    Save();
}

void Preferences::DeleteKey(const std::string& key) {
    if (values_.erase(key) > 0) Save();
}

void Preferences::DeleteAll() {
    values_.clear();
    Save();
}

void Preferences::Save() const {
    if (path_.empty()) return;
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value))
            doc[key] = {{"t", "i"}, {"v", *i}};
        else if (const float* f = std::get_if<float>(&value))
            doc[key] = {{"t", "f"}, {"v", *f}};
        else
            doc[key] = {{"t", "s"}, {"v", std::get<std::string>(value)}};
    }
    if (!WriteFileAtomically(path_, doc.dump(1)))
        LogWarning("preference file could not be written: " + path_);
}

}  // namespace engine
