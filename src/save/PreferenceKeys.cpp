/*
 * Forwards typed preference entries to the engine's shared store, where overloads on the entry
 * type select the matching getter or setter and the entry supplies the key and default.
 */
#include "save/PreferenceKeys.h"

#include "engine/io/Preferences.h"

namespace save {

bool HasPref(const char* key) {
    return engine::Preferences::Get().HasKey(key);
}

int GetPref(const IntPref& pref) {
    return engine::Preferences::Get().GetInt(pref.key, pref.defaultValue);
}
float GetPref(const FloatPref& pref) {
    return engine::Preferences::Get().GetFloat(pref.key, pref.defaultValue);
}
std::string GetPref(const StringPref& pref) {
    return engine::Preferences::Get().GetString(pref.key, pref.defaultValue);
}

void SetPref(const IntPref& pref, int value) {
    engine::Preferences::Get().SetInt(pref.key, value);
}
void SetPref(const FloatPref& pref, float value) {
    engine::Preferences::Get().SetFloat(pref.key, value);
}
void SetPref(const StringPref& pref, const std::string& value) {
    engine::Preferences::Get().SetString(pref.key, value);
}

void CreatePrefIfMissing(const IntPref& pref) {
    if (!HasPref(pref.key)) SetPref(pref, pref.defaultValue);
}
// Tests for the key, not the value: a BGMVolume stored as 0 while muted is kept and not put back
// to 0.5.
void CreatePrefIfMissing(const FloatPref& pref) {
    if (!HasPref(pref.key)) SetPref(pref, pref.defaultValue);
}
// The literal default becomes a std::string on its way into SetPref().
void CreatePrefIfMissing(const StringPref& pref) {
    if (!HasPref(pref.key)) SetPref(pref, pref.defaultValue);
}

}  // namespace save
