// A whole order played where nothing can be saved: the game pays, exits 0, tells the player
// once, and leaves the files on disk exactly as they were.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

#include "e2e/RunGame.h"

namespace {

namespace fs = std::filesystem;

// Single quotes make the shell pass the path as one word, spaces included. The path must hold no
// single quote itself, since that would end the quoting early.
std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

// A log that cannot be opened gives an empty string and no exception, so a missing log shows up as
// a failed search for the notice.
std::string ReadLog(const fs::path& dir) {
    std::ostringstream text;
    text << std::ifstream(dir / "sushi.log").rdbuf();
    return text.str();
}

// Touches the write bits only, so folders can still be listed and entered. It is no exact undo:
// mode 644 becomes 444 and then 666. Errors land in `ec` and are dropped.
void SetWritable(const fs::path& path, bool writable) {
    std::error_code ec;
    fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    writable ? fs::perm_options::add : fs::perm_options::remove, ec);
}

// Each case makes a fresh folder, lets a short run fill it, blocks saving, takes a snapshot, plays
// an order, and compares the save folder with the snapshot.
TEST(UnwritableFolderTest, AnOrderIsPaidAndTheFilesStayAsTheyWere) {
    struct Case {
        const char* name;
        bool needsPermissions;  // permissions do not bite as root
        bool logWritable;       // the log shows the notice
        std::function<void(const fs::path&)> block;
        std::function<void(const fs::path&)> unblock;
        std::string prefix;  // before the game's command
    };
    const Case cases[] = {
        {"read-only save folder", true, true,
         [](const fs::path& d) { SetWritable(d / "Save", false); },
         [](const fs::path& d) { SetWritable(d / "Save", true); }, ""},
        {"read-only data folder", true, false,
         [](const fs::path& d) {
             // The walk does not yield `d` itself, so the folder is changed separately on the next
             // line.
             for (const auto& e : fs::recursive_directory_iterator(d)) SetWritable(e.path(), false);
             SetWritable(d, false);
         },
         [](const fs::path& d) {
             SetWritable(d, true);
             for (const auto& e : fs::recursive_directory_iterator(d)) SetWritable(e.path(), true);
         },
         ""},
        {"a folder where the save file should be", false, true,
         [](const fs::path& d) {
             fs::rename(d / "Save" / "GameData.sav", d / "GameData.sav.kept");
             // The inner folder keeps this one from being empty, so neither a rename over it nor a
             // plain remove can clear the way for a save.
             fs::create_directories(d / "Save" / "GameData.sav" / "inside");
         },
         [](const fs::path&) {}, ""},
        // Writes beyond the file-size limit fail (SIGXFSZ is ignored) as on a full disk.
        {"file-size limit below the save's size", false, false, [](const fs::path&) {},
         [](const fs::path&) {}, "ulimit -f 1; "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsPermissions && ::geteuid() == 0) {
            std::cout << "  skipped as root (permissions do not bite): " << c.name << "\n";
            continue;
        }
        // The index in the array names the folder, unwritable-0 and so on. This needs `c` to be a
        // reference into `cases`; with a copy the subtraction would be meaningless.
        const auto dir = e2e::FreshDir(std::string("unwritable-") + std::to_string(&c - cases));
        // This unblocked run has to create the save first: the rename in the third case throws
        // when there is no file to move.
        ASSERT_EQ(e2e::RunGame("--headless --frames 30 --data-dir " + Quoted(dir)).exitCode, 0);
        c.block(dir);
        // Taken after the block, so what the block itself changed counts as the starting state.
        const auto before = e2e::FilesBelow(dir / "Save");
        const std::string game = std::string("'") + SUSHI_BINARY +
                                 "' --headless --autoplay 虾生寿司 "
                                 "--frames 42000 --data-dir " +
                                 Quoted(dir);
        // `ulimit` is a shell builtin, so the command goes through bash. The limit passes on to
        // the game and holds for its log as well as its save. With `exec` the game replaces the
        // shell and the exit code is its own.
        const e2e::RunResult run =
            e2e::Run("/bin/bash", "-c \"" + c.prefix + "exec " + game + "\"");
        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_TRUE(std::regex_match(e2e::LastLine(run.out),
                                     std::regex(R"(order paid in \d+\.\d s of game time)")))
            << run.out;
        EXPECT_TRUE(e2e::FilesBelow(dir / "Save") == before) << "a save file changed";
        if (c.logWritable) {
            const std::string log = ReadLog(dir);
            EXPECT_NE(log.find("提示: 游戏进度暂时无法保存"), std::string::npos);
        }
        // Must come before the removal, because entries of a folder without write permission
        // cannot be deleted.
        c.unblock(dir);
        fs::remove_all(dir);
    }
}

TEST(UnwritableFolderTest, ADataFolderThatIsAFileIsNamedInOneLineAndPlayGoesOn) {
    const auto dir = e2e::FreshDir("data-folder-file");
    const auto file = e2e::WriteFile(dir, "data", "not a folder");
    const e2e::RunResult run = e2e::RunGame(
        "--headless --autoplay 虾生寿司 --frames 42000 "
        "--data-dir " +
        Quoted(file));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(std::regex_match(e2e::LastLine(run.out),
                                 std::regex(R"(order paid in \d+\.\d s of game time)")))
        << run.out;
    EXPECT_TRUE(run.err.starts_with("sushi: ")) << run.err;
    // One line break in all means that the message is not repeated when later saves fail too.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find("not a folder"), std::string::npos) << run.err;
    std::ifstream in(file);
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "not a folder");
}

}  // namespace
