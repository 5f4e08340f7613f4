/*
 * Keeps typed settings in an in-memory map and mirrors that map to one JSON file. Open fills the
 * map, sorting out entries it cannot use, and the setters and deleters change the map and then
 * call Save, which writes the whole map again. Reads touch only the map, so they work the same
 * with no path or after a failed write. KeepFileAside stands between a bad file and the Save that
 * replaces it: when no copy could be kept, it clears writable_ and Save holds back until the next
 * Open or CloseForTests.
 */
#include "engine/io/Preferences.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "engine/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/CopyAside.h"

namespace engine {

namespace {

using Json = nlohmann::json;

std::string Quoted(const std::string& key) {
    return "\"" + key + "\"";
}

// A JSON number as an int: whole numbers beyond int and fractions are brought to the nearest
// int. `clamped` says that the value changed.
int ToIntClamped(const Json& v, bool& clamped) {
    // Unsigned is tested first because is_number_integer() is also true for unsigned values, and
    // one beyond the int64 range would not survive the signed read below. 3000000000 comes through
    // here and gives 2147483647 with clamped set.
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        clamped = u > static_cast<std::uint64_t>(INT_MAX);
        return clamped ? INT_MAX : static_cast<int>(u);
    }
    if (v.is_number_integer()) {
        const auto i = v.get<std::int64_t>();
        clamped = i > INT_MAX || i < INT_MIN;
        return static_cast<int>(std::clamp<std::int64_t>(i, INT_MIN, INT_MAX));
    }
    // The value is clamped while still a double, since casting one outside int's range is
    // undefined. 2.5 becomes 3 and counts as clamped; 3.0 becomes 3 and does not.
    const double d = v.get<double>();
    const double rounded = std::clamp(std::round(d), double(INT_MIN), double(INT_MAX));
    clamped = rounded != d;
    return static_cast<int>(rounded);
}

float ToFloatClamped(double d, bool& clamped) {
    // Only the range counts as a change, not lost precision: 0.1 is rounded to the nearest float
    // silently, while 1e39 becomes FLT_MAX and is reported.
    clamped = std::fabs(d) > FLT_MAX;
    if (clamped) return d > 0 ? FLT_MAX : -FLT_MAX;
    return static_cast<float>(d);
}

}  // namespace

Preferences& Preferences::Get() {
    static Preferences prefs;
    return prefs;
}

void Preferences::Open(const std::string& filePath) {
    // Everything from an earlier Open is dropped first, including the write state, so a store held
    // back for one file can write to the next.
    values_.clear();
    path_ = filePath;
    writable_ = true;
    writeFailing_ = writeFailed_ = false;
    std::error_code error;
    const auto text = ReadWholeFile(filePath, error, kMaxFileBytes);
    if (!text) {
        // Kept aside, then replaced, so the next start does not meet it again.
        if (error != std::errc::no_such_file_or_directory &&
            KeepFileAside("the file cannot be read: " + error.message()))
            Save();
        return;
    }
    // With exceptions turned off, a syntax error gives a discarded value instead of a throw. A
    // valid document whose top level is not an object, such as a list, is treated the same way.
    const Json doc = Json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        if (KeepFileAside("the file is damaged")) Save();
        return;
    }
    std::vector<std::string> wrongKind;
    for (const auto& [key, entry] : doc.items()) {
        // The members are looked up only after contains(), because operator[] on a const object
        // must not be given a missing key.
        const Json* type = entry.is_object() && entry.contains("t") ? &entry["t"] : nullptr;
        const Json* v = entry.is_object() && entry.contains("v") ? &entry["v"] : nullptr;
        const std::string t = type && type->is_string() ? type->get<std::string>() : "";
        bool clamped = false;
        // Any JSON number is accepted for "i" and "f", so a whole number under "f" loads as a
        // float. A mismatch, such as "i" with a text value, goes to wrongKind.
        if (t == "i" && v && v->is_number()) {
            values_[key] = ToIntClamped(*v, clamped);
        } else if (t == "f" && v && v->is_number()) {
            values_[key] = ToFloatClamped(v->get<double>(), clamped);
        } else if (t == "s" && v && v->is_string()) {
            values_[key] = v->get<std::string>();
        } else {
            wrongKind.push_back(key);
            continue;
        }
        // A clamped entry alone causes no write: the file keeps the old number, and the warning
        // returns at each start, until some later Save.
        if (clamped)
            LogWarning("preference " + Quoted(key) + ": " + v->dump() +
                       " is out of range, read as " +
                       (t == "i" ? std::to_string(std::get<int>(values_[key]))
                                 : FormatNumber(std::get<float>(values_[key]))));
    }
    if (wrongKind.empty()) return;
    std::string keys;
    for (const auto& key : wrongKind) keys += (keys.empty() ? "" : ", ") + Quoted(key);
    // The entries that read are kept; the file with the bad ones is kept aside first.
    if (KeepFileAside("entries of the wrong kind (left out): " + keys)) Save();
}

// Callers save only when this returns true, so the old content exists under another name before
// the file is replaced.
bool Preferences::KeepFileAside(const std::string& problem) {
    if (const auto aside = KeepCopyAside(path_, "damaged", kDamagedCopiesKept)) {
        LogWarning("preference file " + path_ + " kept aside as " + *aside + ": " + problem);
        return true;
    }
    // Never replace a file that could not be kept: the settings live in memory for this run.
    writable_ = false;
    LogWarning("preference file " + path_ + ": " + problem +
               "; it could not be kept aside, so it is left as it is for this run");
    return false;
}

void Preferences::CloseForTests() {
    values_.clear();
    path_.clear();
    writable_ = true;
    writeFailing_ = writeFailed_ = false;
}

bool Preferences::HasKey(const std::string& key) const {
    return values_.count(key) > 0;
}

int Preferences::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // There is no conversion between kinds: a key last stored as a float gives the default here,
    // not a rounded number.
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
    // JSON has no NaN or infinity and the library would write null, which Open rejects as the
    // wrong kind. On NaN the key keeps its earlier value.
    if (std::isnan(value)) {
        LogWarning("preference " + Quoted(key) + ": not a number, not stored");
        return;
    }
    if (std::isinf(value)) {
        LogWarning("preference " + Quoted(key) + ": infinity stored as the largest float");
        value = value > 0 ? FLT_MAX : -FLT_MAX;
    }
    values_[key] = value;
    Save();
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
    Save();
}

void Preferences::DeleteKey(const std::string& key) {
    // Deleting an unknown key leaves the file untouched.
    if (values_.erase(key) > 0) Save();
}

void Preferences::DeleteAll() {
    values_.clear();
    Save();
}

void Preferences::Save() {
    if (path_.empty()) return;
    // A held-back write counts as failed, so writeFailed() tells the caller that the change will
    // not outlast this run.
    if (!writable_) {
        writeFailed_ = true;
        return;
    }
    // Each value carries its kind, for example {"lives": {"t": "i", "v": 3}}, so that Open can
    // restore a float such as 2.0 as a float.
    Json doc = Json::object();
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value))
            doc[key] = {{"t", "i"}, {"v", *i}};
        else if (const float* f = std::get_if<float>(&value))
            doc[key] = {{"t", "f"}, {"v", *f}};
        else
            doc[key] = {{"t", "s"}, {"v", std::get<std::string>(value)}};
    }
    std::error_code error;
    // Text that is not UTF-8 is written with replacement characters, never as a file that
    // cannot be parsed again.
    if (WriteFileAtomically(path_, doc.dump(1, ' ', false, Json::error_handler_t::replace),
                            error)) {
        if (writeFailing_) Log("preference file can be written again: " + path_);
        writeFailing_ = false;
        return;
    }
    // writeFailed_ stays set after a recovery, while writeFailing_ follows the latest attempt. Two
    // failures and then a success give one warning, one recovery message and writeFailed() still
    // true.
    writeFailed_ = true;
    if (writeFailing_) return;  // one warning for a run of failed writes
    writeFailing_ = true;
    LogWarning(
        "preference file could not be written (kept in memory, tried again at the next "
        "change): " +
        path_ + ": " + error.message());
}

}  // namespace engine
