// The log is rotated at its size limit, keeping one older file.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "e2e/RunGame.h"

namespace {

// 1 MiB, that is 1048576 bytes.
constexpr std::uintmax_t kLimit = 1024 * 1024;  // the size named in the README

// A missing file reads as an empty string, so the searches for text in it fail instead of
// throwing.
std::string Read(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

TEST(LogRotationTest, ALogAtItsLimitBecomesTheOneOlderFile) {
    struct Case {
        const char* what;
        std::uintmax_t oldBytes;  // of the log left by earlier runs
        const char* args;
    };
    // The first log is already 10 bytes over the limit when the game starts. The second is 200
    // bytes short of it, so the run's own lines have to carry it over.
    const Case cases[] = {
        {"at start", kLimit + 10, "--frames 30"},
        {"during a run", kLimit - 200, "--autoplay 虾生寿司 --frames 42000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto dir = e2e::FreshDir("log-rotation");
        const std::string old(c.oldBytes, 'o');
        e2e::WriteFile(dir, "sushi.log", old);
        // This file has to give way to the newer log; shifting it on to sushi.log.2 would fail the
        // last check.
        e2e::WriteFile(dir, "sushi.log.1", "the oldest log");
        const e2e::RunResult run = e2e::RunGame(std::string("--headless ") + c.args +
                                                " --data-dir '" + dir.string() + "'");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::string older = Read(dir / "sushi.log.1");
        // A prefix is compared, since lines written before a rotation during the run follow the
        // old bytes.
        EXPECT_TRUE(older.starts_with(old)) << "the old log was not kept";
        EXPECT_LT(older.size(), kLimit + 64 * 1024);
        const std::string current = Read(dir / "sushi.log");
        EXPECT_LT(current.size(), kLimit);
        EXPECT_NE(current.find("sushi: quit after"), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(dir / "sushi.log.2"));
    }
}

}  // namespace
