#pragma once
// A file written as the program goes (a recording): bytes are appended in memory and written
// out by Flush, which never blocks on a pipe. The path's kind (OutputPath.h) decides how it is
// opened: a regular file or a new name is replaced at once by a new file that then grows, so a
// reader always finds whole content from the start; anything else is written through.
//
// While a stream is marked with FlushOnFatalSignals, a crash (SIGSEGV, SIGBUS, SIGFPE, SIGILL,
// SIGABRT) or an end by SIGTERM, SIGINT or SIGHUP (where no one else, such as the window's
// library, handles those) first writes out what was appended and the tail the owner keeps
// ready (see SetSignalTail), then ends the program as the signal would.
#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class OutputStream {
  public:
    // Null with `error` set (a phrase, without the path) when `path` cannot take the stream.
    [[nodiscard]] static std::unique_ptr<OutputStream> Open(const std::string& path,
                                                            std::string& error);
    ~OutputStream();
    OutputStream(const OutputStream&) = delete;
    OutputStream& operator=(const OutputStream&) = delete;

    void Append(std::string_view bytes);
    // Writes what the output takes now; false (error() set) once the output failed, which a
    // pipe does when its reader leaves 64 MB unread.
    bool Flush();
    // Writes the rest, waiting at most `patienceSeconds` for a slow pipe, and closes.
    bool Close(double patienceSeconds = 2.0);
    [[nodiscard]] const std::string& error() const { return error_; }

    // A last line that stands for work not yet appended (a run of frames still counting), written
    // after the appended bytes only by a signal; empty (the default) writes nothing. Set it to
    // empty before appending what replaces it.
    void SetSignalTail(std::string_view tail);

    // Marks this stream (or none, with null) as the one written out on a fatal signal.
    static void FlushOnFatalSignals(OutputStream* stream);

  private:
    OutputStream(int fd, std::string path);
    // Makes room for `more` bytes; compacts what was written away.
    void Reserve(std::size_t more);
    void WriteFromSignal() noexcept;
    static void OnSignal(int signal);

    int fd_ = -1;
    std::string path_;
    std::string error_;
    // The buffer a signal handler may read: bytes [written_, size_) are still to go out. A
    // handler finding busy_ set writes nothing (the buffer is being moved).
    char* data_ = nullptr;
    std::size_t capacity_ = 0;
    std::atomic<std::size_t> size_{0};
    std::atomic<std::size_t> written_{0};
    std::atomic<bool> busy_{false};
    static constexpr std::size_t kTailBytes = 128;
    char tail_[kTailBytes] = {};
    std::atomic<std::size_t> tailSize_{0};
};

}  // namespace engine
