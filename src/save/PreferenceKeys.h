#pragma once
// Every key of the preference store with its type and the value read when it is missing.
// Callers read and write through these entries so a key's name and default live in one place.
#include <array>
#include <string>

namespace save {

struct IntPref {
    const char* key;
    int defaultValue;
};
struct FloatPref {
    const char* key;
    float defaultValue;
};
struct StringPref {
    const char* key;
    const char* defaultValue;
};

namespace PrefKeys {
// Sound volumes: created at first start by the audio service; 0 when muted.
inline constexpr FloatPref BGMVolume{"BGMVolume", 0.5f};
inline constexpr FloatPref EffectVolume{"EffectVolume", 1.0f};
inline constexpr FloatPref VoiceVolume{"VoiceVolume", 1.0f};
// Captions of the voice lines: 1 shown, 0 hidden, missing (-1) as the language and the voice
// channel suggest (shown in English or with the voices muted).
inline constexpr IntPref Captions{"Captions", -1};
// Tutorial marks: "true" once the tutorial has been closed; missing before.
inline constexpr StringPref runCutFood{"runCutFood", ""};
inline constexpr StringPref runRoast{"runRoast", ""};
inline constexpr StringPref runFishing{"runFishing", ""};
inline constexpr StringPref runFruit{"runKillFruits", ""};
inline constexpr StringPref runPuzzle{"runHuarongdao", ""};
// Mini-game progress and play counts.
inline constexpr IntPref playFishingTimes{"playFishingTimes", 0};
inline constexpr IntPref playFruitTimes{"playKillFoodTimes", 0};
inline constexpr IntPref difficulty{"difficulty", 0};
inline constexpr IntPref puzzleLevel{"huarongdaoLevel", 1};
inline constexpr IntPref playPuzzleTimes{"playHuarongdaoTimes", 0};
inline constexpr IntPref firstRunPuzzle{"FristRunHuaRongDao", 0};  // -1 after its return button
// Open tower levels (1 to 3); the tower game stores 1 when it reads 0.
inline constexpr IntPref towerLevel{"HighRisersLevel", 0};
// Dodge-game progress marks of the three level groups.
inline constexpr IntPref DodgeGameindex{"DodgeGameindex", 0};
inline constexpr IntPref DodgeGameindex1{"DodgeGameindex1", 0};
inline constexpr IntPref DodgeGameindex2{"DodgeGameindex2", 0};
inline constexpr StringPref FirstOpenMore{"FirstOpenMore", "YES"};  // "NO" once opened
// The agreement screen's key (its name is a setting of that screen); "Yes" once agreed.
inline constexpr StringPref HasAgree{"HasAgree", "No"};
}  // namespace PrefKeys

enum class PrefType { Int, Float, String };

struct PrefKeyInfo {
    const char* key;
    PrefType type;
};

// The whole table, for code that must treat every key alike.
inline constexpr std::array<PrefKeyInfo, 21> kAllPrefKeys{{
    {PrefKeys::BGMVolume.key, PrefType::Float},     {PrefKeys::EffectVolume.key, PrefType::Float},
    {PrefKeys::VoiceVolume.key, PrefType::Float},   {PrefKeys::Captions.key, PrefType::Int},
    {PrefKeys::runCutFood.key, PrefType::String},   {PrefKeys::runRoast.key, PrefType::String},
    {PrefKeys::runFishing.key, PrefType::String},   {PrefKeys::runFruit.key, PrefType::String},
    {PrefKeys::runPuzzle.key, PrefType::String},    {PrefKeys::playFishingTimes.key, PrefType::Int},
    {PrefKeys::playFruitTimes.key, PrefType::Int},  {PrefKeys::difficulty.key, PrefType::Int},
    {PrefKeys::puzzleLevel.key, PrefType::Int},     {PrefKeys::playPuzzleTimes.key, PrefType::Int},
    {PrefKeys::firstRunPuzzle.key, PrefType::Int},  {PrefKeys::towerLevel.key, PrefType::Int},
    {PrefKeys::DodgeGameindex.key, PrefType::Int},  {PrefKeys::DodgeGameindex1.key, PrefType::Int},
    {PrefKeys::DodgeGameindex2.key, PrefType::Int}, {PrefKeys::FirstOpenMore.key, PrefType::String},
    {PrefKeys::HasAgree.key, PrefType::String},
}};

// Typed access; a missing key reads as the entry's default.
[[nodiscard]] bool HasPref(const char* key);
[[nodiscard]] int GetPref(const IntPref& pref);
[[nodiscard]] float GetPref(const FloatPref& pref);
[[nodiscard]] std::string GetPref(const StringPref& pref);
void SetPref(const IntPref& pref, int value);
void SetPref(const FloatPref& pref, float value);
void SetPref(const StringPref& pref, const std::string& value);
// Writes the default when the key is missing ("created as ... at first start").
void CreatePrefIfMissing(const IntPref& pref);
void CreatePrefIfMissing(const FloatPref& pref);
void CreatePrefIfMissing(const StringPref& pref);

}  // namespace save
