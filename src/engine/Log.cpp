#include "engine/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "engine/io/LogRotation.h"

namespace engine {

namespace {
constexpr std::size_t kMaxMemoryLines = 20000;

const char* LevelTag(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "W";
        case LogLevel::Error:
            return "E";
        default:
            return "I";
    }
}
// A line as the file and the terminal get it: control characters other than a tab (a line
// end, a NUL, an escape) are shown as \xNN, so one line of the log is always one message.
std::string OneLine(std::string_view text) {
    const auto isControl = [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u < 0x20 && c != '\t') || u == 0x7F;
    };
    if (std::none_of(text.begin(), text.end(), isControl)) return std::string(text);
    std::string out;
    out.reserve(text.size() + 16);
    for (const char c : text) {
        if (!isControl(c)) {
            out += c;
            continue;
        }
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned char>(c));
        out += hex;
    }
    return out;
}

}  // namespace

Logger& Logger::Get() {
    static Logger logger;
    return logger;
}

void Logger::Write(LogLevel level, std::string_view text) {
    try {
        LogLine line{level, 0, 0.0, std::string(text)};
        if (stamp_) stamp_(line.frame, line.gameSeconds);
        if (lines_.size() >= kMaxMemoryLines)
            lines_.erase(lines_.begin(), lines_.begin() + kMaxMemoryLines / 2);
        char prefix[64];
        std::snprintf(prefix, sizeof prefix, "[%llu %.3f %s] ",
                      static_cast<unsigned long long>(line.frame), line.gameSeconds,
                      LevelTag(level));
        const std::string shown = OneLine(line.text);
        if (file_.is_open() && !fileFailed_) {
            file_ << prefix << shown << '\n';
            file_.flush();
            if (!file_) fileFailed_ = true;
            fileBytes_ += std::char_traits<char>::length(prefix) + shown.size() + 1;
            if (rotateAtBytes_ > 0 && fileBytes_ >= rotateAtBytes_) {
                file_.close();
                RotateLogIfLarge(filePath_, rotateAtBytes_);
                file_.open(filePath_, std::ios::out | std::ios::app);
                fileFailed_ = !file_.is_open();
                fileBytes_ = 0;
            }
        }
        if (echo_) std::cerr << prefix << shown << '\n';
        lines_.push_back(std::move(line));
    } catch (...) {
        // A log line is never worth a crash.
    }
}

void Logger::OpenFile(const std::string& path, std::uintmax_t rotateAtBytes) {
    CloseFile();
    filePath_ = path;
    rotateAtBytes_ = rotateAtBytes;
    if (rotateAtBytes > 0) RotateLogIfLarge(path, rotateAtBytes);
    std::error_code ec;
    // Only a regular file (or none yet) is opened: a pipe under the log's name would block the
    // start until something read it, and a link could point anywhere.
    const auto type = std::filesystem::symlink_status(path, ec).type();
    if (type != std::filesystem::file_type::regular &&
        type != std::filesystem::file_type::not_found) {
        fileFailed_ = true;
        return;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    fileBytes_ = ec ? 0 : size;
    file_.open(path, std::ios::out | std::ios::app);
    fileFailed_ = !file_.is_open();
}

void Logger::CloseFile() {
    if (file_.is_open()) file_.close();
    fileFailed_ = false;
}

bool Logger::Contains(std::string_view text) const {
    return Count(text) > 0;
}

std::size_t Logger::Count(std::string_view text) const {
    std::size_t n = 0;
    // Counts matching lines, not occurrences: a line holding the text twice adds one.
    for (const auto& l : lines_)
        if (l.text.find(text) != std::string::npos) ++n;
    return n;
}

std::string FormatNumber(double value) {
    // Whole numbers print without a decimal point, so 3.0 gives "3". The limit keeps the cast
    // within long long, and NaN and infinity fall through to snprintf.
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15) {
        return std::to_string(static_cast<long long>(value));
    }
    char buf[32];
    // Seven significant digits hide float noise: 0.1f widened to double prints as "0.1".
    std::snprintf(buf, sizeof buf, "%.7g", value);
    return buf;
}

}  // namespace engine
