// Resource paths resolve inside the asset roots only.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/io/Resources.h"

using engine::Resources;
namespace fs = std::filesystem;

namespace {

// Checks how resource names become files: first which names are refused, then how accepted ones
// are looked up in a temporary tree with two roots. Resources is one shared object, so the lookup
// test sets its own roots and must reset them before it ends.
TEST(ResourcesTest, RefusesPathsThatLeaveTheRoots) {
    struct Case {
        const char* path;
        bool safe;
    };
    // Two dots count only as a whole path part: "a/../b" is refused although it stays inside,
    // while "..a/b.." passes. A backslash separates parts too.
    const Case cases[] = {
        {"Audio/Effect/按钮", true},
        {"LanguageLocalization/Chinese", true},
        {"a/../b", false},
        {"..", false},
        {"../secret", false},
        {"/etc/passwd", false},
        {"a\\..\\b", false},
        {"", false},
        {"a//b", false},
        {"Audio/Voices/", true},
        {"..a/b..", true},
    };
    for (const Case& c : cases) EXPECT_EQ(Resources::IsSafePath(c.path), c.safe) << c.path;
}

TEST(ResourcesTest, ResolvesThroughTheRootsInOrder) {
    // The process id keeps test runs going on at the same time out of each other's folders.
    const fs::path base = fs::temp_directory_path() / ("sushi-res-" + std::to_string(::getpid()));
    const fs::path gen = base / "generated", src = base / "assets";
    fs::create_directories(gen / "Audio/Effect");
    fs::create_directories(src / "Audio/Effect");
    fs::create_directories(src / "LanguageLocalization");
    std::ofstream(gen / "Audio/Effect/按钮.wav") << "gen";
    std::ofstream(src / "Audio/Effect/按钮.wav") << "src";
    std::ofstream(src / "Audio/Effect/完成.wav") << "src";
    std::ofstream(src / "Audio/Effect/readme.txt") << "not a sound";
    std::ofstream(src / "LanguageLocalization/Chinese.txt") << "key=值";
    std::ofstream(base / "secret.txt") << "outside";

    Resources& r = Resources::Get();
    r.SetRoots({gen.string(), src.string()});
    EXPECT_EQ(r.Resolve("Audio/Effect/按钮", {".wav"}), (gen / "Audio/Effect/按钮.wav").string());
    EXPECT_EQ(r.Resolve("Audio/Effect/完成", {".wav"}), (src / "Audio/Effect/完成.wav").string());
    EXPECT_FALSE(r.Resolve("Audio/Effect", {".wav"}));  // a folder is not a resource
    EXPECT_FALSE(r.Resolve("Audio/Effect/无", {".wav"}));
    EXPECT_EQ(r.LoadText("LanguageLocalization/Chinese"), "key=值");
    // secret.txt does exist at the place these two names lead to, so an empty result means
    // refusal, not a missing file.
    EXPECT_FALSE(r.LoadText("../secret"));
    EXPECT_FALSE(r.LoadText("Audio/../../secret"));
    // The sound present in both roots is listed once, and names come without their extension.
    EXPECT_EQ(r.List("Audio/Effect", {".wav"}),
              (std::vector<std::string>{"Audio/Effect/完成", "Audio/Effect/按钮"}));
    EXPECT_TRUE(r.List("../", {".txt"}).empty());
    r.ResetRoots();
    fs::remove_all(base);
}

}  // namespace
