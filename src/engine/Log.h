#pragma once
// The game's one diagnostic logger. Lines go to memory (tests read them), to a log file in the
// data folder and, with --verbose, to stderr. Each line carries the frame number and game time.
// Logging never throws and never blocks a frame: file errors are swallowed after the first one.
// In the file and on stderr a line end, a NUL or another control character inside a message is
// written as \xNN, so text from outside (a setting, a path) cannot forge or split a line.
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Normal, Warning, Error };

struct LogLine {
    LogLevel level = LogLevel::Normal;
    std::uint64_t frame = 0;
    double gameSeconds = 0.0;
    std::string text;
};

class Logger {
  public:
    // The process-wide logger (an engine service).
    static Logger& Get();

    void Write(LogLevel level, std::string_view text);

    // Sinks. With `rotateAtBytes`, the file is rotated (see io/LogRotation.h) whenever it
    // grows to that size, at opening too.
    void OpenFile(const std::string& path, std::uintmax_t rotateAtBytes = 0);
    void CloseFile();
    void SetEcho(bool toStderr) { echo_ = toStderr; }
    // Frame stamp provider, set by the engine while it runs.
    void SetStamp(std::function<void(std::uint64_t&, double&)> stamp) { stamp_ = std::move(stamp); }

    // Memory sink: the most recent lines, kept for tests and the bot.
    [[nodiscard]] const std::vector<LogLine>& Lines() const { return lines_; }
    [[nodiscard]] bool Contains(std::string_view text) const;
    [[nodiscard]] std::size_t Count(std::string_view text) const;
    void ClearMemory() { lines_.clear(); }

  private:
    std::vector<LogLine> lines_;
    std::ofstream file_;
    std::string filePath_;
    std::uintmax_t fileBytes_ = 0;
    std::uintmax_t rotateAtBytes_ = 0;
    bool fileFailed_ = false;
    bool echo_ = false;
    std::function<void(std::uint64_t&, double&)> stamp_;
};

// Short forms used throughout the game.
inline void Log(std::string_view text) {
    Logger::Get().Write(LogLevel::Normal, text);
}
inline void LogWarning(std::string_view text) {
    Logger::Get().Write(LogLevel::Warning, text);
}
inline void LogError(std::string_view text) {
    Logger::Get().Write(LogLevel::Error, text);
}

// Number in the short default format used by log lines: "1", "0.5", "2.25".
std::string FormatNumber(double value);

}  // namespace engine
