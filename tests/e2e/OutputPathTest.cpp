// What --record FILE and --screenshot FILE do with a FILE that is not a plain file of the game's:
// a link, a pipe and a device are written through and stay what they were; what cannot take the
// output is refused with one line, and nothing blocks the game.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>

#include "e2e/RunGame.h"

namespace {

namespace fs = std::filesystem;

using e2e::Quoted;

// The two outputs and what their content starts with.
struct Output {
    const char* flag;
    const char* starts;
};
constexpr Output kOutputs[] = {{"--record", "# a recorded run"}, {"--screenshot", "\x89PNG"}};

e2e::RunResult RunWith(const Output& out, const fs::path& file, const fs::path& data) {
    return e2e::RunGame("--headless --frames 20 --data-dir " + Quoted(data) + " " + out.flag + " " +
                        Quoted(file));
}

bool OneSushiLine(const std::string& err) {
    return err.starts_with("sushi: ") && std::count(err.begin(), err.end(), '\n') == 1;
}

TEST(OutputPathTest, AFileOfTheGamesIsReplacedAndALinkIsWrittenThroughAndKept) {
    for (const Output& out : kOutputs) {
        SCOPED_TRACE(out.flag);
        const fs::path dir = e2e::FreshDir("out-file");
        const fs::path plain = dir / "plain";
        std::ofstream(plain) << "old content";
        EXPECT_EQ(RunWith(out, plain, dir / "data").exitCode, 0);
        EXPECT_TRUE(e2e::ReadFile(plain).starts_with(out.starts));

        const fs::path target = dir / "target";
        std::ofstream(target) << "old content";
        const fs::path link = dir / "link";
        fs::create_symlink(target, link);
        const e2e::RunResult run = RunWith(out, link, dir / "data");
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_TRUE(e2e::ReadFile(target).starts_with(out.starts));
    }
}

TEST(OutputPathTest, APipeIsWrittenThroughWithoutBlockingTheGame) {
    for (const Output& out : kOutputs) {
        SCOPED_TRACE(out.flag);
        const fs::path dir = e2e::FreshDir("out-fifo");
        const fs::path fifo = dir / "fifo";
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        // Nobody reads it: one line and no wait.
        const e2e::RunResult alone = RunWith(out, fifo, dir / "data");
        EXPECT_EQ(alone.exitCode, 1);
        EXPECT_TRUE(OneSushiLine(alone.err)) << alone.err;
        // A reader gets all of it.
        std::string received;
        std::thread reader([&] {
            const int fd = ::open(fifo.c_str(), O_RDONLY);
            char buffer[4096];
            for (ssize_t n; fd >= 0 && (n = ::read(fd, buffer, sizeof buffer)) > 0;)
                received.append(buffer, static_cast<std::size_t>(n));
            if (fd >= 0) ::close(fd);
        });
        // The game starts once the reader is there (a pipe nobody reads yet is refused); this
        // end, held open meanwhile, keeps the reader reading until the game is done.
        int held = -1;
        for (int i = 0; i < 500 && held < 0; ++i) {
            held = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            if (held < 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_GE(held, 0);
        const e2e::RunResult run = RunWith(out, fifo, dir / "data");
        ::close(held);
        reader.join();
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_TRUE(received.starts_with(out.starts)) << received.substr(0, 40);
        struct stat info {};
        ASSERT_EQ(::lstat(fifo.c_str(), &info), 0);
        EXPECT_TRUE(S_ISFIFO(info.st_mode));
    }
}

TEST(OutputPathTest, ADeviceIsWrittenThroughAndNeverReplaced) {
    for (const Output& out : kOutputs) {
        SCOPED_TRACE(out.flag);
        const fs::path dir = e2e::FreshDir("out-dev");
        EXPECT_EQ(RunWith(out, "/dev/null", dir / "data").exitCode, 0);
        const e2e::RunResult full = RunWith(out, "/dev/full", dir / "data");
        EXPECT_EQ(full.exitCode, 1);
        EXPECT_TRUE(OneSushiLine(full.err)) << full.err;
        for (const char* device : {"/dev/null", "/dev/full"}) {
            struct stat info {};
            ASSERT_EQ(::lstat(device, &info), 0);
            EXPECT_TRUE(S_ISCHR(info.st_mode)) << device;
        }
    }
}

TEST(OutputPathTest, WhatCannotTakeTheOutputIsRefusedBeforeTheStart) {
    for (const Output& out : kOutputs) {
        SCOPED_TRACE(out.flag);
        const fs::path dir = e2e::FreshDir("out-refused");
        const fs::path dangling = dir / "dangling";
        fs::create_symlink(dir / "nowhere", dangling);
        const struct {
            fs::path path;
            const char* says;
        } cases[] = {
            {dir, "is a folder"},
            {dangling, "is a link that leads nowhere"},
            {dir / "missing" / "file", "is in a folder that does not exist"},
        };
        for (const auto& c : cases) {
            const e2e::RunResult run = RunWith(out, c.path, dir / "data");
            EXPECT_EQ(run.exitCode, 2) << c.path;
            EXPECT_TRUE(OneSushiLine(run.err)) << run.err;
            EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        }
        EXPECT_TRUE(fs::is_symlink(dangling));
        EXPECT_FALSE(fs::exists(dir / "nowhere"));
    }
}

}  // namespace
