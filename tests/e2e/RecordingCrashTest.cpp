// A recording is written as the run goes: a game that crashes, is ended by a signal or killed
// outright in the middle of an order leaves a recording that plays back what it kept, frame for
// frame the same run.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>
#include <vector>

#include "e2e/RunGame.h"

namespace {

namespace fs = std::filesystem;

using e2e::Quoted;

struct LogLine {
    long frame = 0;
    std::string text;
    bool operator==(const LogLine&) const = default;
};

// The game's own lines of a log (not the bot's, the script's or the run's own).
std::vector<LogLine> GameLines(const fs::path& log) {
    static const std::regex stamped(R"(^\[(\d+) [0-9.]+ [IW]\] (.*)$)");
    std::vector<LogLine> lines;
    std::istringstream in(e2e::ReadFile(log));
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (!std::regex_match(line, m, stamped)) continue;
        const std::string text = m[2];
        if (text.starts_with("autoplay") || text.starts_with("script") ||
            text.starts_with("sushi:"))
            continue;
        lines.push_back({std::stol(m[1]), text});
    }
    return lines;
}

// The frame of the first line of `log` holding `text`, or -1.
long FrameOf(const fs::path& log, const std::string& text) {
    static const std::regex stamped(R"(^\[(\d+) )");
    std::istringstream in(e2e::ReadFile(log));
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (line.find(text) != std::string::npos && std::regex_search(line, m, stamped))
            return std::stol(m[1]);
    }
    return -1;
}

long LastFrame(const fs::path& log) {
    const std::vector<LogLine> lines = GameLines(log);
    return lines.empty() ? -1 : lines.back().frame;
}

// Frames the replay of a run played ("quit after N frames").
long FramesPlayed(const fs::path& log) {
    static const std::regex quit(R"(quit after (\d+) frames)");
    std::smatch m;
    const std::string text = e2e::ReadFile(log);
    return std::regex_search(text, m, quit) ? std::stol(m[1]) : -1;
}

// Plays `recording` in a fresh folder and checks it is the recorded run frame for frame:
// every line the game logged before the recording ends is the same. Returns the frames played.
long ReplayMatches(const fs::path& recording, const fs::path& recordedLog, const std::string& name,
                   std::string* replayLog = nullptr) {
    const fs::path replayed = e2e::FreshDir(name);
    const e2e::RunResult play = e2e::RunGame("--headless --script " + Quoted(recording) +
                                             " --data-dir " + Quoted(replayed));
    EXPECT_EQ(play.exitCode, 0) << play.err;
    const fs::path log = replayed / "sushi.log";
    if (replayLog) *replayLog = e2e::ReadFile(log);
    EXPECT_NE(e2e::ReadFile(log).find("commands ran"), std::string::npos);
    const long frames = FramesPlayed(log);
    std::vector<LogLine> original, replay;
    for (const LogLine& l : GameLines(recordedLog))
        if (l.frame < frames) original.push_back(l);
    for (const LogLine& l : GameLines(log))
        if (l.frame < frames) replay.push_back(l);
    EXPECT_GT(original.size(), 50u);
    EXPECT_EQ(original.size(), replay.size());
    for (std::size_t i = 0; i < std::min(original.size(), replay.size()); ++i)
        if (!(original[i] == replay[i])) {
            ADD_FAILURE() << "line " << i << " differs: [" << original[i].frame << "] "
                          << original[i].text << " | [" << replay[i].frame << "] "
                          << replay[i].text;
            break;
        }
    return frames;
}

// Waits until `log` has a line holding `text`; false after 60 s.
bool WaitForLine(const fs::path& log, const std::string& text) {
    for (int i = 0; i < 6000; ++i) {
        if (e2e::ReadFile(log).find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST(RecordingCrashTest, ARecordingSurvivesACrashAKillAndAnEndBySignalMidOrder) {
    // A station of the first order, well inside it.
    const std::string midOrder = "autoplay: playing scene 捏寿司";
    for (const int signal : {SIGSEGV, SIGABRT, SIGTERM, SIGINT, SIGKILL}) {
        SCOPED_TRACE(strsignal(signal));
        const fs::path dir = e2e::FreshDir("crash-" + std::to_string(signal));
        const fs::path recording = dir / "recording.txt";
        // Frames drawn offscreen now and then, as a window draws them all: the order takes seconds.
        const int game = e2e::StartGameInBackground(
            "--headless --draw-every 10 --autoplay 虾生寿司 --repeat 100 --data-dir " +
            Quoted(dir) + " --record " + Quoted(recording));
        ASSERT_GT(game, 0);
        ASSERT_TRUE(WaitForLine(dir / "sushi.log", midOrder));
        // A kill leaves what was written a moment before: give the recording that moment.
        if (signal == SIGKILL) std::this_thread::sleep_for(std::chrono::milliseconds(700));
        ::kill(game, signal);
        int status = 0;
        ASSERT_EQ(::waitpid(game, &status, 0), game);
        ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
        EXPECT_EQ(WTERMSIG(status), signal);
        const long lastLogged = LastFrame(dir / "sushi.log");
        const long played = ReplayMatches(recording, dir / "sushi.log", "crash-replay");
        // Mid-order, at the station: the replay got that far (the frame in which the signal
        // came may be the one that entered it, and a frame under way is not kept).
        EXPECT_GE(played + 1, FrameOf(dir / "sushi.log", midOrder));
        // A caught signal writes every whole frame; a kill loses the last moment only.
        if (signal != SIGKILL) {
            EXPECT_GE(played + 1, lastLogged);
        }
        EXPECT_LE(played, lastLogged + 60 * 60);
        std::printf("%s: the replay played %ld frames; the game had logged up to frame %ld\n",
                    strsignal(signal), played, lastLogged);
    }
}

TEST(RecordingCrashTest, ARecordingCutInTheMiddleOfALinePlaysWhatComesBefore) {
    const fs::path dir = e2e::FreshDir("cut");
    const fs::path recording = dir / "recording.txt";
    const e2e::RunResult rec =
        e2e::RunGame("--headless --autoplay 虾生寿司 --data-dir " + Quoted(dir / "data") +
                     " --record " + Quoted(recording));
    ASSERT_EQ(rec.exitCode, 0) << rec.err;
    const std::string whole = e2e::ReadFile(recording);
    // Cut inside a touch line and inside a frame line, as a kill while writing would.
    for (const std::string cutIn : {"pointer down", "frame 0.0166"}) {
        SCOPED_TRACE(cutIn);
        const std::size_t at = whole.find(cutIn, whole.size() / 2);
        ASSERT_NE(at, std::string::npos);
        const fs::path cut = dir / "cut.txt";
        std::ofstream(cut, std::ios::binary) << whole.substr(0, at + cutIn.size() - 3);
        std::string log;
        ReplayMatches(cut, dir / "data" / "sushi.log", "cut-replay", &log);
        EXPECT_NE(log.find("is cut short"), std::string::npos);
    }
}

}  // namespace
