#include "engine/io/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

#include "engine/io/DurableStorage.h"

namespace engine {

namespace {

// Ends a failed write: the temporary file goes, the cause is kept.
bool Fail(const std::string& temp, std::error_code& error, int fd = -1) {
    // errno is read first because close and unlink may overwrite it.
    error = std::error_code(errno, std::generic_category());
    if (fd >= 0) ::close(fd);
    if (!temp.empty()) ::unlink(temp.c_str());
    return false;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, const std::string& bytes,
                         std::error_code& error) {
    error.clear();
    const std::string temp = path + ".tmp";
    // A temporary file left by a crash, or anything else under that name (a link, a pipe that
    // would block the open), goes first; the new one is always a fresh regular file.
    ::unlink(temp.c_str());
    const int fd = ::open(temp.c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return Fail({}, error);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return Fail(temp, error, fd);
        }
        done += static_cast<std::size_t>(n);
    }
    // fdatasync: the data must reach the disk before the rename; the file times need not.
    if (::fdatasync(fd) != 0) return Fail(temp, error, fd);
    if (::close(fd) != 0) return Fail(temp, error);
    if (std::rename(temp.c_str(), path.c_str()) != 0) return Fail(temp, error);
    DurableStorage::NoteChanged();
    return true;
}

bool WriteFileAtomically(const std::string& path, const std::string& bytes) {
    std::error_code ignored;
    return WriteFileAtomically(path, bytes, ignored);
}

std::optional<std::string> ReadWholeFile(const std::string& path, std::error_code& error,
                                         std::uintmax_t maxBytes) {
    error.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = std::error_code(errno, std::generic_category());
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        // A folder, a device or a pipe where a file should be is not read (a pipe could block).
        error = std::error_code(S_ISDIR(info.st_mode) ? EISDIR : EINVAL, std::generic_category());
        ::close(fd);
        return std::nullopt;
    }
    const auto tooLarge = [&](std::uintmax_t bytes) {
        if (bytes <= maxBytes) return false;
        error = std::error_code(EFBIG, std::generic_category());
        ::close(fd);
        return true;
    };
    if (tooLarge(static_cast<std::uintmax_t>(info.st_size))) return std::nullopt;
    std::string text;
    text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = std::error_code(errno, std::generic_category());
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        // A file that grows while it is read is bounded too.
        if (tooLarge(text.size() + static_cast<std::size_t>(n))) return std::nullopt;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::error_code ignored;
    return ReadWholeFile(path, ignored);
}

// With the signal ignored, write returns -1 with EFBIG, and WriteFileAtomically cleans up as after
// any other failed write.
void TreatFileSizeLimitAsFailedWrite() {
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace engine
