// The preference-key table and the component that wipes every key.
#include "save/PreferenceKeys.h"

#include <climits>
#include <set>

#include "engine/io/Preferences.h"
#include "save/DeleteAllKeys.h"
#include "save/SaveTestFixture.h"

namespace {

using namespace save;

using PreferenceKeysTest = SaveTest;

TEST_F(PreferenceKeysTest, MissingKeysReadAsTheTableDefaults) {
    std::set<std::string> names;
    for (const auto& entry : kAllPrefKeys) {
        // insert() reports false for a name already in the set, so two entries sharing a key,
        // which would overwrite each other's value, fail here.
        EXPECT_TRUE(names.insert(entry.key).second) << entry.key;
        EXPECT_FALSE(HasPref(entry.key)) << entry.key;
    }
    EXPECT_EQ(GetPref(PrefKeys::BGMVolume), 0.5f);
    EXPECT_EQ(GetPref(PrefKeys::VoiceVolume), 1.0f);
    EXPECT_EQ(GetPref(PrefKeys::puzzleLevel), 1);
    EXPECT_EQ(GetPref(PrefKeys::runFishing), "");
    EXPECT_EQ(GetPref(PrefKeys::FirstOpenMore), "YES");
    EXPECT_EQ(GetPref(PrefKeys::HasAgree), "No");

    CreatePrefIfMissing(PrefKeys::BGMVolume);
    SetPref(PrefKeys::EffectVolume, 0.0f);
    // Zero is the telling value: a check on the value instead of the key's presence would take a
    // muted volume for a missing one and reset it to the default.
    CreatePrefIfMissing(PrefKeys::EffectVolume);  // an existing value is kept
    EXPECT_TRUE(HasPref(PrefKeys::BGMVolume.key));
    EXPECT_EQ(GetPref(PrefKeys::EffectVolume), 0.0f);
}

TEST_F(PreferenceKeysTest, IntEntriesReadIntoTheirRangeAndGrowWithoutWrapping) {
    for (const IntPref& pref : kIntPrefs) {
        SCOPED_TRACE(pref.key);
        EXPECT_LE(pref.minValue, pref.defaultValue);
        EXPECT_GE(pref.maxValue, pref.defaultValue);
        for (const int stored : {INT_MIN, INT_MAX}) {
            // Written past SetPref, which limits values itself, so that the limiting done by
            // GetPref is what gets tested.
            engine::Preferences::Get().SetInt(pref.key, stored);  // as read from the file
            EXPECT_EQ(GetPref(pref), stored < 0 ? pref.minValue : pref.maxValue);
        }
        // The loop left INT_MAX stored, so a plain addition of 1 would overflow. The sum stops at
        // maxValue, and that value replaces the stored one.
        EXPECT_EQ(AddToIntPref(pref.key, 1), pref.maxValue);
        EXPECT_EQ(engine::Preferences::Get().GetInt(pref.key), pref.maxValue);
        // Writing limits too: the raw value read back is already minValue.
        SetPref(pref, INT_MIN);
        EXPECT_EQ(engine::Preferences::Get().GetInt(pref.key), pref.minValue);
    }
    // A key outside the table keeps to the range of int.
    engine::Preferences::Get().SetInt("someCount", INT_MAX);
    EXPECT_EQ(AddToIntPref("someCount", 1), INT_MAX);
}

TEST_F(PreferenceKeysTest, DeleteAllKeysWipesEveryKeyButNotTheProgressFiles) {
    Start().SaveGold(12);
    // Taken after SaveGold, so both files hold real progress to compare with after the wipe.
    const std::string main = Bytes(MainPath()), version = Bytes(VersionPath());
    SetPref(PrefKeys::runCutFood, "true");
    SetPref(PrefKeys::towerLevel, 3);
    SetPref(PrefKeys::BGMVolume, 0.0f);
    // The component does the wipe by itself once it is in the world and a frame has run.
    world().CreateObject("DeleteAllKeys").AddComponent<DeleteAllKeys>();
    Frames(1);
    for (const auto& entry : kAllPrefKeys) EXPECT_FALSE(HasPref(entry.key)) << entry.key;
    EXPECT_EQ(Bytes(MainPath()), main);
    EXPECT_EQ(Bytes(VersionPath()), version);
}

}  // namespace
