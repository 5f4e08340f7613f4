#pragma once
// Every key of the preference store with its type and the value read when it is missing.
// Callers read and write through these entries so a key's name and default live in one place.
#include <array>
#include <climits>
#include <string>
#include <string_view>

namespace save {

// An int entry and the range its value is kept in: a stored value outside it reads as the
// nearest end, and a counter that grows stops at its top instead of wrapping.
struct IntPref {
    const char* key;
    int defaultValue;
    int minValue = INT_MIN;
    int maxValue = INT_MAX;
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
inline constexpr IntPref playFishingTimes{"playFishingTimes", 0, 0};
inline constexpr IntPref playFruitTimes{"playKillFoodTimes", 0, 0};
// The fruit game's level: far beyond what winning reaches, and low enough that its rules
// (fruits to shoot, rim size) stay well inside int.
inline constexpr IntPref difficulty{"difficulty", 0, 0, 9999};
inline constexpr IntPref puzzleLevel{"huarongdaoLevel", 1, 1};
inline constexpr IntPref playPuzzleTimes{"playHuarongdaoTimes", 0, 0};
// -1 after its return button.
inline constexpr IntPref firstRunPuzzle{"FristRunHuaRongDao", 0, -1, 1};
// Open tower levels (1 to 3); the tower game stores 1 when it reads 0.
inline constexpr IntPref towerLevel{"HighRisersLevel", 0, 0, 3};
// Dodge-game progress marks of the three level groups (robots 1-2, bombs 4-7, targets 5-8).
inline constexpr IntPref DodgeGameindex{"DodgeGameindex", 0, 0, 2};
inline constexpr IntPref DodgeGameindex1{"DodgeGameindex1", 0, 0, 7};
inline constexpr IntPref DodgeGameindex2{"DodgeGameindex2", 0, 0, 8};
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

// Every int entry of the table, with its range.
inline constexpr std::array<IntPref, 10> kIntPrefs{{
    PrefKeys::playFishingTimes,
    PrefKeys::playFruitTimes,
    PrefKeys::difficulty,
    PrefKeys::puzzleLevel,
    PrefKeys::playPuzzleTimes,
    PrefKeys::firstRunPuzzle,
    PrefKeys::towerLevel,
    PrefKeys::DodgeGameindex,
    PrefKeys::DodgeGameindex1,
    PrefKeys::DodgeGameindex2,
}};

// Typed access; a missing key reads as the entry's default, an int as a value in its range.
[[nodiscard]] bool HasPref(const char* key);
[[nodiscard]] int GetPref(const IntPref& pref);
[[nodiscard]] float GetPref(const FloatPref& pref);
[[nodiscard]] std::string GetPref(const StringPref& pref);
void SetPref(const IntPref& pref, int value);
void SetPref(const FloatPref& pref, float value);
void SetPref(const StringPref& pref, const std::string& value);
// The same for code that holds an int key by name: a key of the table keeps to its range,
// any other to the range of int.
[[nodiscard]] int GetIntPref(std::string_view key, int defaultValue);
void SetIntPref(std::string_view key, int value);
// Adds `amount` to the stored value, stopping at the ends of its range; returns the new value.
int AddToIntPref(std::string_view key, int amount);
// `value` + `amount`, stopping at the ends of the key's range.
[[nodiscard]] int GrownInRange(std::string_view key, int value, int amount);
// Writes the default when the key is missing ("created as ... at first start").
void CreatePrefIfMissing(const IntPref& pref);
void CreatePrefIfMissing(const FloatPref& pref);
void CreatePrefIfMissing(const StringPref& pref);

}  // namespace save
