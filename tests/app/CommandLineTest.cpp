// The game binary's command line: argument errors, headless runs and their log.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/CommandLine.h"

namespace {

// What one run of the game binary left behind. exitCode is -1 when no exit status was obtained, so
// a command that could not be started never looks like a run that returned 0 or 2. output holds
// stdout and stderr in the order they arrived.
struct RunResult {
    int exitCode;
    std::string output;
};

// Hands the arguments to a shell through popen, so callers quote them as a shell expects: ''
// passes an empty value, and $(...) is expanded before the game sees it. If the limit runs out,
// timeout itself exits with 124, which fails the checks for 0 or 2.
RunResult RunGame(const std::string& args) {
    // A run that never ends (a limit that overflowed) fails the test instead of hanging it.
    const std::string cmd = "timeout 60 " + std::string(SUSHI_BINARY) + " " + args + " 2>&1";
    RunResult r{-1, {}};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[512];
    while (fgets(buf, sizeof buf, p)) r.output += buf;
    // pclose waits for the child, so it comes after the loop has read to the end of the pipe;
    // closing earlier could cut a run off while it still writes. Its result is a wait status, not
    // an exit code, hence the macros on the next line.
    const int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// Gives a path under the system's temporary folder that does not exist yet: leftovers are removed,
// but nothing is created. The process id in the name keeps test processes running at the same time
// out of each other's folders. A test that needs the folder beforehand creates it itself.
std::filesystem::path FreshDir(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() /
               ("sushi-app-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    return dir;
}

TEST(CommandLineTest, BadArgumentsGiveOneLineAndExitTwo) {
    const auto dir = FreshDir("bad-args");
    // The space in the name makes the --script case below depend on its single quotes; without
    // them the shell would pass two arguments.
    std::filesystem::create_directories(dir / "a folder");
    // Runs that would start are cut short by --frames, so a value let through shows as exit 0.
    const std::string run = "--headless --frames 5 --data-dir " + dir.string() + " ";
    struct Case {
        std::string args;
        const char* says;
    };
    // The numeric cases fail in different ways: 5000000000 is past 32 bits, 99999999999999999999
    // past 64 bits, and 100001 one past the stated maximum. The forms +5, 0x10, inf, nan and a
    // leading space are ones the C library's own number parsers accept, so they show that the game
    // is stricter.
    const Case cases[] = {
        {"--frames 0", "--frames needs a whole number"},
        {"--frames abc", "--frames needs a whole number"},
        {"--frames 99999999999999999999", "--frames needs a whole number"},
        {"--frames 5000000000", "--frames needs a whole number"},
        {"--frames +5", "--frames needs a whole number"},
        {"--seconds -1", "--seconds needs a number"},
        {run + "--seconds 2e17", "--seconds needs a number"},
        {run + "--seconds 0x10", "--seconds needs a number"},
        {run + "--seconds inf", "--seconds needs a number"},
        {run + "--seconds nan", "--seconds needs a number"},
        {run + "--seconds ' 5'", "--seconds needs a number"},
        {run + "--seconds 5s", "--seconds needs a number"},
        {"--lang fr", "--lang takes zh or en"},
        {"--bogus", "unknown option '--bogus'"},
        {"--data-dir", "--data-dir needs a value"},
        {run + "--script ''", "--script needs a file"},
        {run + "--autoplay ''", "--autoplay needs a dish"},
        {"--repeat 0", "--repeat needs a whole number from 1 to 100000"},
        {"--repeat 100001", "--repeat needs a whole number"},
        {"--draw-every -2", "--draw-every needs a whole number"},
        {"--report-every x", "--report-every needs a whole number"},
        {run + "--repeat 3", "--repeat needs --autoplay"},
        {run + "--autoplay tour --report-every 5", "--report-every needs --repeat"},
        // A station is reached through an order, never from the title.
        {run + "--autoplay 捏寿司 --repeat 2", "--repeat takes a dish, a mini-game or the tour"},
        {run + "--scene ''", "--scene needs a scene name"},
        {run + "--screenshot ''", "--screenshot needs a file"},
        {run + "--script '" + (dir / "a folder").string() + "'", "is a folder"},
        {run + "--scene 没有这个", "known scenes: "},
        // A terminal escape in a name is shown escaped, not sent to the terminal.
        {run + "--scene \"$(printf '\\033[31mred')\"", "\\x1b[31mred"},
    };
    for (const auto& c : cases) {
        const RunResult r = RunGame(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << " said: " << r.output;
        // Exactly one newline means the message is a single finished line: a usage text or a
        // second log line after it would fail here, and so would a message without its line end.
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1)
            << c.args << " said: " << r.output;
        EXPECT_TRUE(r.output.starts_with("sushi: ")) << c.args << " said: " << r.output;
    }
    std::filesystem::remove_all(dir);
}

TEST(CommandLineTest, ParsesEveryFlag) {
    // Runs the parser in this process, without a shell. The 23 entries are the program name, two
    // flags without a value and ten flags with one. --repeat comes with --autoplay and
    // --report-every with --repeat, because each is refused without the other.
    const char* argv[] = {"sushi",     "--data-dir",   "/tmp/x",    "--headless",
                          "--frames",  "12",           "--seconds", "2.5",
                          "--scene",   "餐馆内部",     "--lang",    "en",
                          "--verbose", "--screenshot", "a.png",     "--autoplay",
                          "tour",      "--repeat",     "40",        "--report-every",
                          "10",        "--draw-every", "60"};
    const auto r = app::ParseCommandLine(static_cast<int>(std::size(argv)), argv);
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(r.options.dataDir, "/tmp/x");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 12);
    EXPECT_DOUBLE_EQ(*r.options.seconds, 2.5);
    EXPECT_EQ(r.options.scene, "餐馆内部");
    EXPECT_EQ(r.options.lang, "en");
    EXPECT_TRUE(r.options.verbose);
    EXPECT_EQ(r.options.screenshot, "a.png");
    EXPECT_EQ(r.options.autoplay, "tour");
    EXPECT_EQ(r.options.repeat, 40);
    EXPECT_EQ(r.options.reportEvery, 10);
    EXPECT_EQ(r.options.drawEvery, 60);
}

// Known scene names are shown as text (Chinese as it is); only what a terminal would act on, or
// bytes that are not text, are escaped.
TEST(CommandLineTest, TheUnknownSceneLineShowsTheKnownScenesReadably) {
    // The last name ends in two bytes of a three-byte UTF-8 character, so both are expected as
    // \xe5\xaf, while the complete Chinese characters before them pass through unchanged.
    const std::string line = app::UnknownSceneMessage(
        "寿司x\x1b[2J",
        {"DodgeGame", "寿司游戏入口", "餐馆内部", "bad\x1b]0;title\x07", "cut\xe5\xaf"});
    EXPECT_EQ(line,
              "unknown scene '寿司x\\x1b[2J'; known scenes: DodgeGame, 寿司游戏入口, 餐馆内部, "
              "bad\\x1b]0;title\\x07, cut\\xe5\\xaf");
    // The whole game's list, as a start with an unknown name prints it.
    const RunResult r =
        RunGame("--headless --frames 1 --scene nowhere --data-dir " + FreshDir("scene").string());
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("寿司游戏入口"), std::string::npos) << r.output;
    // The name asked for is plain ASCII, so an escape anywhere in the output could only come from
    // a known scene's name being shown unreadably.
    EXPECT_EQ(r.output.find("\\x"), std::string::npos) << r.output;
}

TEST(CommandLineTest, HeadlessRunExitsCleanlyAndLeavesALog) {
    const auto dir = FreshDir("log");
    const RunResult r = RunGame("--headless --frames 120 --data-dir " + dir.string());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    // The test never creates this folder, so finding the log also proves that the game made its
    // data folder.
    EXPECT_TRUE(std::filesystem::exists(dir / "sushi.log"));
    std::filesystem::remove_all(dir);
}

TEST(CommandLineTest, HeadlessScreenshotWritesA1280x720Png) {
    const auto dir = FreshDir("shot");
    std::filesystem::create_directories(dir);
    const auto png = dir / "shot.png";
    const RunResult r = RunGame("--headless --frames 3 --data-dir " + dir.string() +
                                " --screenshot " + png.string());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    FILE* f = std::fopen(png.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    // A PNG starts with an 8-byte signature, then the first chunk's 4-byte length and 4-byte type,
    // then width and height: 24 bytes in all. The bytes must be unsigned, as the low byte of 720
    // is 0xD0 and would turn negative in a signed char.
    unsigned char header[24] = {};
    ASSERT_EQ(std::fread(header, 1, sizeof header, f), sizeof header);
    std::fclose(f);
    EXPECT_EQ(header[1], 'P');
    // PNG stores numbers with the highest byte first: 1280 is 00 00 05 00, so 5 << 8, and 720 is
    // 00 00 02 D0, so (2 << 8) + 208.
    const unsigned width = (header[16] << 24) | (header[17] << 16) | (header[18] << 8) | header[19];
    const unsigned height =
        (header[20] << 24) | (header[21] << 16) | (header[22] << 8) | header[23];
    EXPECT_EQ(width, 1280u);
    EXPECT_EQ(height, 720u);
    std::filesystem::remove_all(dir);
}

}  // namespace
