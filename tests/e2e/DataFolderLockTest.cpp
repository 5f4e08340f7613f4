// One copy of the game owns a data folder at a time; the lock goes with its process.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "e2e/RunGame.h"

namespace {

// Starts the real game as separate processes on one data folder and judges them by exit code,
// error output and the files left behind. Each test takes its own folder, makes the lock free,
// held or impossible to take, then starts the game and expects code 3 when it cannot have the
// lock. Processes are told apart by the process number in sushi.lock, which the kill test waits
// for before it goes on.
std::string Quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

// Waits until the lock file of `dir` names process `pid` (the game has started).
bool WaitForOwner(const std::filesystem::path& dir, int pid) {
    for (int i = 0; i < 200; ++i) {
        // Opened anew on each try, so a file that appears or changes later is seen. A missing file
        // leaves the text empty, which matches no process.
        std::ifstream in(dir / "sushi.lock");
        std::string text;
        std::getline(in, text);
        if (text == std::to_string(pid)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

TEST(DataFolderLockTest, ASecondCopySaysSoInOneLineAndTouchesNoFile) {
    const auto dir = e2e::FreshDir("lock-busy");
    ASSERT_EQ(e2e::RunGame("--headless --frames 30 --data-dir " + Quoted(dir)).exitCode, 0);
    // Another process holds the lock (as a running game does).
    const int fd = ::open((dir / "sushi.lock").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    // The lock belongs to this open descriptor and lasts until it is closed. LOCK_NB makes a lock
    // already taken fail the test instead of hanging it.
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    // Taken after the open above, because O_CREAT may itself add the file.
    const auto before = e2e::FilesBelow(dir);

    const e2e::RunResult second =
        e2e::RunGame("--headless --autoplay 虾生寿司 --data-dir " + Quoted(dir));
    EXPECT_EQ(second.exitCode, 3) << second.err;
    EXPECT_EQ(second.out, "");
    EXPECT_TRUE(second.err.starts_with("sushi: ")) << second.err;
    EXPECT_NE(second.err.find("in use by another copy of the game"), std::string::npos)
        << second.err;
    EXPECT_EQ(std::count(second.err.begin(), second.err.end(), '\n'), 1) << second.err;
    EXPECT_TRUE(e2e::FilesBelow(dir) == before) << "a file in the data folder changed";
    ::close(fd);
}

TEST(DataFolderLockTest, ALockThatCannotBeTakenEndsTheStartInOneLineChangingNothing) {
    const auto dir = e2e::FreshDir("lock-folder");
    ASSERT_EQ(e2e::RunGame("--headless --frames 30 --data-dir " + Quoted(dir)).exitCode, 0);
    std::filesystem::remove(dir / "sushi.lock");
    // A folder that is not empty can neither be opened for writing nor removed like a file.
    std::filesystem::create_directories(dir / "sushi.lock" / "inside");
    const auto before = e2e::FilesBelow(dir);
    const e2e::RunResult run =
        e2e::RunGame("--headless --autoplay 虾生寿司 --data-dir " + Quoted(dir));
    EXPECT_EQ(run.exitCode, 3) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("sushi: ")) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_TRUE(e2e::FilesBelow(dir) == before) << "a file in the data folder changed";
}

TEST(DataFolderLockTest, TheLockGoesWithAKilledGame) {
    const auto dir = e2e::FreshDir("lock-kill");
    // Headless time is simulated; this run lasts many minutes of real time.
    const int first =
        e2e::StartGameInBackground("--headless --seconds 10000000 --data-dir " + Quoted(dir));
    // Must stop the test here: kill with 0 or a negative number signals whole groups of processes.
    ASSERT_GT(first, 0);
    ASSERT_TRUE(WaitForOwner(dir, first)) << "the first game did not start";

    const e2e::RunResult second = e2e::RunGame("--headless --frames 5 --data-dir " + Quoted(dir));
    EXPECT_EQ(second.exitCode, 3) << second.err;
    EXPECT_NE(second.err.find("(process " + std::to_string(first) + ")"), std::string::npos)
        << second.err;

    ::kill(first, SIGKILL);
    // kill only sends the signal. Waiting for the process to end ensures its descriptors are
    // closed, and the lock released, before the third start.
    int status = 0;
    ::waitpid(first, &status, 0);
    const e2e::RunResult third = e2e::RunGame("--headless --frames 5 --data-dir " + Quoted(dir));
    EXPECT_EQ(third.exitCode, 0) << third.err;
}

}  // namespace
