// Pointer injection and the preference store.
#include <filesystem>

#include "engine/io/AtomicFile.h"
#include "support/EngineFixture.h"

namespace {

using InputTest = EngineTest;

// Both events are injected before the same frame, yet the release is held back to the next one.
// Otherwise code that looks once a frame could miss the press. In the third frame the pointer is
// gone.
TEST_F(InputTest, InjectedTapShowsDownThenUpOnConsecutiveFrames) {
    auto& in = eng().input();
    in.InjectDown({100, 200});
    in.InjectUp({100, 200});
    Frames(1);
    EXPECT_TRUE(in.GetPointerDown());
    EXPECT_TRUE(in.GetPointer());
    EXPECT_FALSE(in.GetPointerUp());
    Frames(1);
    EXPECT_FALSE(in.GetPointerDown());
    EXPECT_TRUE(in.GetPointerUp());
    EXPECT_EQ(in.pointerPosition(), (engine::Vec2{100, 200}));
    Frames(1);
    EXPECT_EQ(in.touchCount(), 0);
}

// The last argument tells the fingers apart. A move of one and a release of the other can share a
// frame, and the released finger stays in the list for that frame, marked as ended.
TEST_F(InputTest, TwoFingersAreTrackedSeparately) {
    auto& in = eng().input();
    in.InjectDown({10, 10}, 0);
    in.InjectDown({500, 500}, 1);
    Frames(1);
    ASSERT_EQ(in.touchCount(), 2);
    in.InjectMove({20, 20}, 0);
    in.InjectUp({500, 500}, 1);
    Frames(1);
    EXPECT_EQ(in.pointers()[0].screen, (engine::Vec2{20, 20}));
    EXPECT_TRUE(in.pointers()[1].ended);
}

TEST(PreferencesTest, ValuesSurviveARestartAndDamageIsKeptAside) {
    const auto dir = std::filesystem::temp_directory_path() / "sushi-prefs-test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "prefs.json").string();
    // The store is reached through a global accessor, so the test has to close it at the end and
    // not leave it open on a deleted file.
    auto& prefs = engine::Preferences::Get();
    prefs.Open(file);
    prefs.SetInt("level", 3);
    prefs.SetFloat("volume", 0.5f);
    prefs.SetString("lang", "中文");
    // No save call comes before this, so the values read back show that setting them was enough to
    // get them on disk.
    prefs.Open(file);  // as after a restart
    EXPECT_EQ(prefs.GetInt("level"), 3);
    EXPECT_FLOAT_EQ(prefs.GetFloat("volume"), 0.5f);
    EXPECT_EQ(prefs.GetString("lang"), "中文");
    EXPECT_EQ(prefs.GetInt("missing", 7), 7);
    EXPECT_EQ(prefs.GetInt("lang", 9), 9) << "a key of another type reads as the default";
    prefs.DeleteAll();
    prefs.Open(file);
    EXPECT_FALSE(prefs.HasKey("level"));

    // Text that is not JSON must open as an empty store, while the bad file stays in the folder
    // under a name containing "damaged", exactly once.
    ASSERT_TRUE(engine::WriteFileAtomically(file, "{not json"));
    prefs.Open(file);
    EXPECT_FALSE(prefs.HasKey("level"));
    int aside = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().filename().string().find("damaged") != std::string::npos) ++aside;
    EXPECT_EQ(aside, 1);
    prefs.CloseForTests();
    std::filesystem::remove_all(dir);
}

}  // namespace
