// Input scripts played into the real game binary.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "e2e/RunGame.h"

namespace {

struct ScriptRun {
    e2e::RunResult result;
    std::string log;  // the game's log file of the run
};

// The game gets its own data folder below the script's, so what it writes stays apart from
// script.txt. The 60 seconds cap a script that would otherwise run on.
ScriptRun RunScript(const std::string& name, const std::string& text) {
    const auto dir = e2e::FreshDir("script-" + name);
    const auto script = e2e::WriteFile(dir, "script.txt", text);
    ScriptRun run;
    run.result = e2e::RunGame("--headless --seconds 60 --data-dir '" + (dir / "data").string() +
                              "' --script '" + script.string() + "'");
    // A log that cannot be opened leaves the text empty, so searches in it fail as ordinary
    // expectations.
    std::ostringstream log;
    log << std::ifstream(dir / "data" / "sushi.log").rdbuf();
    run.log = log.str();
    return run;
}

}  // namespace

TEST(ScriptTest, TappedWalkerOpensTheRestaurant) {
    // The waits add up to 11 seconds, well inside the 60 that RunScript allows. The comment line
    // is not counted as a command, which leaves the 6 the log must report.
    const ScriptRun run = RunScript("walker",
                                    "# choose the first customer\n"
                                    "agree\n"
                                    "expect-scene 寿司游戏入口\n"
                                    "wait 5\n"
                                    "tap-object objTouch\n"
                                    "wait 6\n"
                                    "expect-scene 餐馆内部\n");
    EXPECT_EQ(run.result.exitCode, 0) << run.result.err;
    EXPECT_NE(run.log.find("点中Walker_"), std::string::npos);
    EXPECT_NE(run.log.find("all 6 commands ran"), std::string::npos);
}

// Two kinds of failure are told apart by exit code: 2 for a script that cannot be parsed, 1 for
// one that parses but fails while playing.
TEST(ScriptTest, FailuresNameTheLine) {
    struct Case {
        const char* name;
        const char* script;
        int exitCode;
        std::vector<std::string> inMessage;
    };
    const Case cases[] = {
        {"bad-line", "wait 1\n\ntap 1 two\n", 2, {"line 3", "tap"}},
        {"unknown-command", "# fine\njump 1 2\n", 2, {"line 2", "jump"}},
        {"missing-object",
         "agree\nwait 0.5\ntap-object 没有这个\n",
         1,
         {"line 3", "没有这个", "寿司游戏入口"}},
        {"wrong-scene",
         "agree\nexpect-scene 餐馆内部\n",
         1,
         {"line 2", "餐馆内部", "寿司游戏入口"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const e2e::RunResult run = RunScript(c.name, c.script).result;
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        for (const std::string& text : c.inMessage)
            EXPECT_NE(run.err.find(text), std::string::npos) << run.err;
    }
}

// An unreadable script ends with 2, the same code as a malformed one, and the message must repeat
// the path given.
TEST(ScriptTest, MissingFileIsRefused) {
    const auto dir = e2e::FreshDir("script-missing");
    const e2e::RunResult run = e2e::RunGame("--headless --frames 5 --data-dir '" + dir.string() +
                                            "' --script /nonexistent/s.txt");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("/nonexistent/s.txt"), std::string::npos) << run.err;
}

TEST(ScriptTest, ScriptsBeyondWhatAnyRealOneReachesAreRefusedInOneLine) {
    std::string manyCommands;
    // The bound is inclusive, so this makes 1,000,001 commands, one over the limit. At 7 bytes
    // each they come to about 7 MB, far below 64 MiB, so the size check cannot be what refuses
    // them.
    for (int i = 0; i <= 1'000'000; ++i) manyCommands += "wait 0\n";
    struct Case {
        const char* name;
        // A std::function rather than a plain function pointer, because the last case captures
        // manyCommands by reference.
        std::function<void(const std::filesystem::path&)> write;
        const char* inMessage;
    };
    const Case cases[] = {
        {"huge-file",
         [](const std::filesystem::path& p) {
             // One valid command, then resize_file stretches the file to 104,857,600 bytes with
             // zeros, so no such text has to be built in memory.
             std::ofstream(p) << "wait 0\n";
             std::filesystem::resize_file(p, std::uintmax_t{100} << 20);  // 100 MB
         },
         "larger than 64 MiB"},
        {"long-line",
         [](const std::filesystem::path& p) {
             // 11 bytes of command and 5000 of name make a line of 5011 bytes, over the 4096 limit
             // in a file that is otherwise tiny.
             std::ofstream(p) << "tap-object " << std::string(5000, 'x') << "\n";
         },
         "longer than 4096 bytes"},
        {"many-commands", [&](const std::filesystem::path& p) { std::ofstream(p) << manyCommands; },
         "more than 1000000 commands"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto dir = e2e::FreshDir(std::string("script-") + c.name);
        const auto script = dir / "script.txt";
        c.write(script);
        const e2e::RunResult run =
            e2e::RunGame("--headless --frames 5 --data-dir '" + (dir / "data").string() +
                         "' --script '" + script.string() + "'");
        // Removed before the checks, because a failed test keeps its folders and would leave the
        // huge script behind.
        std::filesystem::remove(script);
        EXPECT_EQ(run.exitCode, 2) << run.err;
        EXPECT_TRUE(run.err.starts_with("sushi: ")) << run.err;
        // Exactly one newline means the whole refusal is a single line, with no second message
        // after it.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_NE(run.err.find(c.inMessage), std::string::npos) << run.err;
    }
}
