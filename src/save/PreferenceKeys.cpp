/*
 * Reads and writes typed entries of the engine's preference store and keeps int values inside the
 * ranges of kIntPrefs. Both int reads and int writes pass through RangeOf and InRange, whether the
 * caller holds an entry or only a key name. Float and string values go through unchanged.
 */
#include "save/PreferenceKeys.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/io/Preferences.h"
#include "save/Counters.h"

namespace save {

bool HasPref(const char* key) {
    return engine::Preferences::Get().HasKey(key);
}

namespace {

IntPref RangeOf(std::string_view key, int defaultValue) {
    for (const IntPref& pref : kIntPrefs)
        if (key == pref.key) return {pref.key, defaultValue, pref.minValue, pref.maxValue};
    // A key outside kIntPrefs, such as Captions, gets the full int range from IntPref's member
    // defaults.
    return {nullptr, defaultValue};
}

int InRange(const IntPref& range, int value) {
    return std::clamp(value, range.minValue, range.maxValue);
}

}  // namespace

int GetPref(const IntPref& pref) {
    return GetIntPref(pref.key, pref.defaultValue);
}

int GetIntPref(std::string_view key, int defaultValue) {
    const std::string name(key);
    // The default is clamped like a stored value. A towerLevel stored as 12 reads as 3, but the
    // store keeps 12 until the next write.
    const int stored = engine::Preferences::Get().GetInt(name, defaultValue);
    const int value = InRange(RangeOf(key, defaultValue), stored);
    if (value != stored)
        engine::LogWarning("preference \"" + name + "\": " + std::to_string(stored) +
                           " is out of its range, read as " + std::to_string(value));
    return value;
}

void SetIntPref(std::string_view key, int value) {
    engine::Preferences::Get().SetInt(std::string(key), InRange(RangeOf(key, 0), value));
}

int GrownInRange(std::string_view key, int value, int amount) {
    return InRange(RangeOf(key, 0), SaturatingAdd(value, amount));
}

int AddToIntPref(std::string_view key, int amount) {
    // The sum starts from the clamped value, with 0 for a missing key: puzzleLevel, whose minimum
    // is 1, then reads as 1, and adding 1 stores 2.
    const int value = GrownInRange(key, GetIntPref(key, 0), amount);
    SetIntPref(key, value);
    return value;
}
float GetPref(const FloatPref& pref) {
    return engine::Preferences::Get().GetFloat(pref.key, pref.defaultValue);
}
std::string GetPref(const StringPref& pref) {
    return engine::Preferences::Get().GetString(pref.key, pref.defaultValue);
}

void SetPref(const IntPref& pref, int value) {
    SetIntPref(pref.key, value);
}
void SetPref(const FloatPref& pref, float value) {
    engine::Preferences::Get().SetFloat(pref.key, value);
}
void SetPref(const StringPref& pref, const std::string& value) {
    engine::Preferences::Get().SetString(pref.key, value);
}

void CreatePrefIfMissing(const IntPref& pref) {
    // Presence is tested, not the value, so an existing setting is never reset.
    if (!HasPref(pref.key)) SetPref(pref, pref.defaultValue);
}
void CreatePrefIfMissing(const FloatPref& pref) {
    if (!HasPref(pref.key)) SetPref(pref, pref.defaultValue);
}
void CreatePrefIfMissing(const StringPref& pref) {
    if (!HasPref(pref.key)) SetPref(pref, pref.defaultValue);
}

}  // namespace save
