#include "engine/io/OutputStream.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/io/OutputPath.h"

namespace engine {

namespace {

std::atomic<OutputStream*> g_flushed{nullptr};

// What a pipe may leave waiting before its reader counts as gone.
constexpr std::size_t kMostPendingBytes = 64u << 20;

constexpr int kFaults[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int kEnds[] = {SIGTERM, SIGINT, SIGHUP};

// Blocks the signals that end the program from outside while the buffer is rearranged, so
// that their handler never sees it half done.
class EndSignalsBlocked {
  public:
    EndSignalsBlocked() {
        sigset_t set;
        sigemptyset(&set);
        for (int s : kEnds) sigaddset(&set, s);
        pthread_sigmask(SIG_BLOCK, &set, &old_);
    }
    ~EndSignalsBlocked() { pthread_sigmask(SIG_SETMASK, &old_, nullptr); }
    EndSignalsBlocked(const EndSignalsBlocked&) = delete;
    EndSignalsBlocked& operator=(const EndSignalsBlocked&) = delete;

  private:
    sigset_t old_;
};

// A new file beside `path` renamed over it: -1 with `error` set on failure.
int ReplaceWithNewFile(const std::string& path, std::string& error) {
    const std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST) {
        // Left over from a run that ended early: it is ours to remove (a link is removed, not
        // followed).
        ::unlink(temp.c_str());
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    }
    if (fd < 0) {
        error = std::string("cannot be written: ") + std::strerror(errno);
        return -1;
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        error = std::string("cannot be written: ") + std::strerror(errno);
        ::close(fd);
        ::unlink(temp.c_str());
        return -1;
    }
    return fd;
}

}  // namespace

std::unique_ptr<OutputStream> OutputStream::Open(const std::string& path, std::string& error) {
    const OutputPath where = CheckOutputPath(path);
    int fd = -1;
    switch (where.kind) {
        case OutputPath::Kind::refused:
            error = where.problem;
            return nullptr;
        case OutputPath::Kind::replace:
            fd = ReplaceWithNewFile(path, error);
            break;
        case OutputPath::Kind::writeThrough:
            fd = OpenWriteThrough(path, error);
            break;
    }
    if (fd < 0) return nullptr;
    return std::unique_ptr<OutputStream>(new OutputStream(fd, path));
}

OutputStream::OutputStream(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}

OutputStream::~OutputStream() {
    if (g_flushed.load() == this) FlushOnFatalSignals(nullptr);
    if (fd_ >= 0) ::close(fd_);
    delete[] data_;
}

void OutputStream::Reserve(std::size_t more) {
    const std::size_t size = size_.load();
    const std::size_t written = written_.load();
    if (size + more <= capacity_) return;
    const std::size_t pending = size - written;
    std::size_t capacity = capacity_ < 4096 ? 4096 : capacity_;
    while (capacity < pending + more) capacity *= 2;
    char* data = capacity == capacity_ ? data_ : new char[capacity];
    EndSignalsBlocked blocked;
    busy_.store(true);
    if (pending > 0) std::memmove(data, data_ + written, pending);
    if (data != data_) {
        delete[] data_;
        data_ = data;
        capacity_ = capacity;
    }
    written_.store(0);
    size_.store(pending);
    busy_.store(false);
}

void OutputStream::Append(std::string_view bytes) {
    if (bytes.empty() || !error_.empty()) return;  // a failed output keeps nothing more
    Reserve(bytes.size());
    const std::size_t size = size_.load();
    std::memcpy(data_ + size, bytes.data(), bytes.size());
    size_.store(size + bytes.size());
}

void OutputStream::SetSignalTail(std::string_view tail) {
    tailSize_.store(0);
    const std::size_t n = tail.size() < kTailBytes ? tail.size() : 0;
    if (n > 0) std::memcpy(tail_, tail.data(), n);
    tailSize_.store(n);
}

bool OutputStream::Flush() {
    if (fd_ < 0 || !error_.empty()) return error_.empty();
    EndSignalsBlocked blocked;
    for (;;) {
        const std::size_t written = written_.load();
        const std::size_t size = size_.load();
        if (written >= size) break;
        const ssize_t n = ::write(fd_, data_ + written, size - written);
        if (n > 0) {
            written_.store(written + static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // A full pipe: later, unless its reader has stopped for good.
            if (size - written <= kMostPendingBytes) break;
            error_ = "is a pipe that stopped taking what was written";
            return false;
        }
        error_ = n == 0 ? "takes nothing more"
                        : std::string("could not be written: ") + std::strerror(errno);
        return false;
    }
    return true;
}

bool OutputStream::Close(double patienceSeconds) {
    if (fd_ < 0) return error_.empty();
    if (g_flushed.load() == this) FlushOnFatalSignals(nullptr);
    if (Flush()) {
        const std::size_t written = written_.load();
        const std::size_t size = size_.load();
        std::string why;
        if (!WriteAllWithin(fd_, data_ + written, size - written, patienceSeconds, why))
            error_ = why;
        else
            written_.store(size);
    }
    if (::close(fd_) != 0 && error_.empty())
        error_ = std::string("could not be written: ") + std::strerror(errno);
    fd_ = -1;
    return error_.empty();
}

void OutputStream::WriteFromSignal() noexcept {
    if (fd_ < 0 || busy_.load()) return;
    // Only write(2) and plain reads here: this runs inside a signal handler.
    std::size_t written = written_.load();
    const std::size_t size = size_.load();
    while (written < size) {
        const ssize_t n = ::write(fd_, data_ + written, size - written);
        if (n <= 0) {
            if (n < 0 && errno == EINTR) continue;
            return;
        }
        written += static_cast<std::size_t>(n);
    }
    written_.store(written);
    const std::size_t tail = tailSize_.load();
    if (tail > 0) (void)!::write(fd_, tail_, tail);
}

void OutputStream::OnSignal(int signal) {
    if (OutputStream* stream = g_flushed.exchange(nullptr)) stream->WriteFromSignal();
    // Handlers were installed to run once: the signal now ends the program as it would have.
    ::raise(signal);
}

void OutputStream::FlushOnFatalSignals(OutputStream* stream) {
    static bool installed = false;
    g_flushed.store(stream);
    if (!stream || installed) return;
    installed = true;
    struct sigaction action {};
    action.sa_handler = &OutputStream::OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_NODEFER;
    for (int s : kFaults) sigaction(s, &action, nullptr);
    // Ending signals somebody else handles (a window's library turns them into a quit that ends
    // the run in order, recording included) stay theirs.
    for (int s : kEnds) {
        struct sigaction current {};
        if (sigaction(s, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
            sigaction(s, &action, nullptr);
    }
}

}  // namespace engine
