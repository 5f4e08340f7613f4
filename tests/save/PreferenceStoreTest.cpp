// The preference file: damaged or unreadable files are kept aside like save files, values out
// of range are clamped on reading, and nothing is written that cannot be read back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <filesystem>

#include "engine/Log.h"
#include "engine/io/Preferences.h"
#include "save/SaveFiles.h"

namespace {

namespace fs = std::filesystem;

// The preference store is one object for the whole process, so each test opens it on a file in its
// own folder and closes it afterwards.
class PreferenceStoreTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Logger::Get().ClearMemory(); }
    void TearDown() override {
        // The file may have been moved aside or never written; the error code takes that case
        // without throwing.
        std::error_code ec;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
        // TearDown runs before the members are destroyed, so the store lets go of the file before
        // its folder is removed.
        prefs().CloseForTests();
    }
    static engine::Preferences& prefs() { return engine::Preferences::Get(); }
    void OpenWith(const std::string& text) {
        savetest::WriteBytes(path_, text);
        prefs().Open(path_);
    }
    [[nodiscard]] std::vector<std::string> KeptAside() const {
        return savetest::FilesStartingWith(folder_.path(), "preferences.json.damaged-");
    }
    // Only lines at warning level count; the same text logged at another level is not enough.
    [[nodiscard]] static bool Warned(const std::string& text) {
        for (const auto& line : engine::Logger::Get().Lines())
            if (line.level == engine::LogLevel::Warning &&
                line.text.find(text) != std::string::npos)
                return true;
        return false;
    }

    // Must stay above path_, whose initialiser uses it: members are set up in the order they are
    // declared.
    savetest::TempFolder folder_;
    std::string path_ = folder_ / "preferences.json";
};

TEST_F(PreferenceStoreTest, ValuesOutOfRangeAreClampedOnReadingAndLogged) {
    struct Case {
        const char* entry;
        std::function<bool()> fine;
    };
    // 1e308 fits a double but not a float, so it reads as FLT_MAX. 10000000000 is above INT_MAX
    // (2147483647), and 18446744073709551615 does not even fit a signed 64-bit number. 2.7 is
    // within range but not whole, and is rounded to 3.
    const Case cases[] = {
        {R"({"t":"f","v":1e308})", [] { return prefs().GetFloat("k") == FLT_MAX; }},
        {R"({"t":"f","v":-1e39})", [] { return prefs().GetFloat("k") == -FLT_MAX; }},
        {R"({"t":"i","v":10000000000})", [] { return prefs().GetInt("k") == INT_MAX; }},
        {R"({"t":"i","v":-10000000000})", [] { return prefs().GetInt("k") == INT_MIN; }},
        {R"({"t":"i","v":18446744073709551615})", [] { return prefs().GetInt("k") == INT_MAX; }},
        {R"({"t":"i","v":2.7})", [] { return prefs().GetInt("k") == 3; }},
        {R"({"t":"i","v":1e300})", [] { return prefs().GetInt("k") == INT_MAX; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        engine::Logger::Get().ClearMemory();
        // The valid neighbour must survive, and changing it below makes the store write the file
        // again.
        OpenWith(std::string(R"({"k":)") + c.entry + R"(,"other":{"t":"i","v":4}})");
        EXPECT_TRUE(c.fine());
        EXPECT_TRUE(Warned("\"k\""));
        // Written back and read again, the value stays what it was clamped to.
        prefs().SetInt("other", 5);
        prefs().Open(path_);
        EXPECT_TRUE(c.fine());
        EXPECT_EQ(prefs().GetInt("other"), 5);
    }
    // A clamped value is not damage, so no copy is kept.
    EXPECT_TRUE(KeptAside().empty());
}

TEST_F(PreferenceStoreTest, AnEntryOfTheWrongKindIsKeptAsideAndTheOthersStay) {
    // In turn: a bool as an int, null as a float, a number as a string, an unknown type letter, no
    // type at all, and an entry that is not an object.
    const char* const cases[] = {
        R"({"t":"i","v":true})",
        R"({"t":"f","v":null})",
        R"({"t":"s","v":3})",
        R"({"t":"x","v":1})",
        R"({"v":1})",
        R"(7)",
    };
    for (const char* entry : cases) {
        SCOPED_TRACE(entry);
        // Removes the copy left by the previous case, so that the count of 1 below belongs to this
        // one.
        for (const auto& old : KeptAside()) fs::remove(old);
        engine::Logger::Get().ClearMemory();
        const std::string text =
            std::string(R"({"k":)") + entry + R"(,"other":{"t":"s","v":"好"}})";
        OpenWith(text);
        EXPECT_FALSE(prefs().HasKey("k"));
        EXPECT_EQ(prefs().GetString("other"), "好");
        ASSERT_EQ(KeptAside().size(), 1u);
        // The copy holds the text as it was, bad entry included, so nothing is lost by dropping
        // the entry.
        EXPECT_EQ(savetest::ReadBytes(KeptAside()[0]), text);
        EXPECT_TRUE(Warned("\"k\""));
        // The next start reads a clean file and keeps nothing more aside.
        prefs().Open(path_);
        EXPECT_EQ(prefs().GetString("other"), "好");
        EXPECT_EQ(KeptAside().size(), 1u);
    }
}

TEST_F(PreferenceStoreTest, NothingIsWrittenThatCannotBeReadBack) {
    prefs().Open(path_);
    prefs().SetFloat("volume", 0.5f);
    // JSON has no way to write infinity or NaN. An infinity has a nearest finite float to stand
    // for it; NaN has none, so it is refused.
    prefs().SetFloat("huge", INFINITY);
    prefs().SetFloat("volume", NAN);  // refused: the old value stays
    prefs().SetFloat("low", -INFINITY);
    prefs().Open(path_);
    EXPECT_EQ(prefs().GetFloat("volume"), 0.5f);
    EXPECT_EQ(prefs().GetFloat("huge"), FLT_MAX);
    EXPECT_EQ(prefs().GetFloat("low"), -FLT_MAX);
    EXPECT_TRUE(KeptAside().empty());
}

TEST_F(PreferenceStoreTest, DamagedFilesAreKeptAsideUnderTheSaveNamesWithoutOverwritingEachOther) {
    OpenWith("{first damage");
    OpenWith("{second damage");  // within the same second
    auto aside = KeptAside();
    // Folder listings come in no fixed order. The plain name is the beginning of the one ending in
    // -2, so sorting puts the first copy first.
    std::sort(aside.begin(), aside.end());
    ASSERT_EQ(aside.size(), 2u);
    EXPECT_EQ(savetest::ReadBytes(aside[0]), "{first damage");
    EXPECT_EQ(savetest::ReadBytes(aside[1]), "{second damage");
    EXPECT_EQ(aside[1], aside[0] + "-2");
    EXPECT_TRUE(Warned("preferences.json.damaged-"));
    // Seven damaged files have been opened by now, and three copies remain.
    for (int i = 0; i < 5; ++i) OpenWith("{more damage");
    EXPECT_EQ(KeptAside().size(), 3u);  // the newest few
}

TEST_F(PreferenceStoreTest, AnUnreadableFileIsNotReplacedByDefaults) {
    OpenWith(R"({"BGMVolume":{"t":"f","v":0.0}})");
    if (::geteuid() == 0) {
        // Root reads any file; a folder where the file should be is unreadable to everyone.
        fs::remove(path_);
        fs::create_directories(path_ + "/inside");
        prefs().Open(path_);
        EXPECT_TRUE(Warned("preferences.json"));
        prefs().SetFloat("BGMVolume", 1.0f);
        // Setting a value must not clear the folder away to make room for a file.
        EXPECT_TRUE(fs::is_directory(path_ + "/inside"));
        return;
    }
    // Moving a file needs write permission on its folder, not on the file itself, so even this one
    // can be put aside.
    fs::permissions(path_, fs::perms::none);
    prefs().Open(path_);
    EXPECT_TRUE(Warned("preferences.json"));
    ASSERT_EQ(KeptAside().size(), 1u);
    // The copy is still without permissions after the move; it needs read permission for its bytes
    // to be compared.
    fs::permissions(KeptAside()[0], fs::perms::owner_read);
    EXPECT_EQ(savetest::ReadBytes(KeptAside()[0]), R"({"BGMVolume":{"t":"f","v":0.0}})");
}

}  // namespace
