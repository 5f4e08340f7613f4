/*
 * Decides from a path's file type how output may reach it, then writes it that way.
 * WriteOutputFile asks CheckOutputPath first: a refused path ends there, a replaceable one goes to
 * WriteFileAtomically, and the rest pass through OpenWriteThrough and WriteAllWithin on one
 * descriptor. Errors are phrases without the path, for the caller to put after it.
 */
#include "engine/io/OutputPath.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/io/AtomicFile.h"

namespace engine {

namespace {

std::string Reason(int error) {
    return std::strerror(error);
}

// What a followed path (no longer a link) is.
OutputPath Classify(const struct stat& info) {
    // A regular file counts as writeThrough here because it was reached through a link; a rename
    // would replace the link and leave the file it names unchanged.
    if (S_ISREG(info.st_mode)) return {OutputPath::Kind::writeThrough, {}};
    if (S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode))
        return {OutputPath::Kind::writeThrough, {}};
    if (S_ISDIR(info.st_mode)) return {OutputPath::Kind::refused, "is a folder"};
    return {OutputPath::Kind::refused, "is not a file, a pipe or a character device"};
}

}  // namespace

OutputPath CheckOutputPath(const std::string& path) {
    struct stat info {};
    // lstat looks at the name itself, so a link is seen as a link and not as its target.
    if (::lstat(path.c_str(), &info) != 0) {
        if (errno != ENOENT)
            return {OutputPath::Kind::refused, "cannot be looked at: " + Reason(errno)};
        // A new file: its folder must be there.
        std::filesystem::path folder = std::filesystem::path(path).parent_path();
        // A bare name such as "shot.png" has no parent part and belongs to the current folder.
        if (folder.empty()) folder = ".";
        struct stat dir {};
        if (::stat(folder.c_str(), &dir) != 0 || !S_ISDIR(dir.st_mode))
            return {OutputPath::Kind::refused, "is in a folder that does not exist"};
        return {OutputPath::Kind::replace, {}};
    }
    if (S_ISREG(info.st_mode)) return {OutputPath::Kind::replace, {}};
    if (S_ISLNK(info.st_mode)) {
        struct stat target {};
        if (::stat(path.c_str(), &target) != 0)
            return {OutputPath::Kind::refused, "is a link that leads nowhere"};
        return Classify(target);
    }
    return Classify(info);
}

int OpenWriteThrough(const std::string& path, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // With O_NONBLOCK, opening a pipe for writing fails with ENXIO when no reader has it open,
        // where a blocking open would wait.
        error =
            errno == ENXIO ? "is a pipe that nothing reads" : "cannot be opened: " + Reason(errno);
        return -1;
    }
    struct stat info {};
    // Emptying waits until the open descriptor is known to be a regular file; pipes and devices
    // have no length to cut.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::ftruncate(fd, 0) != 0) {
        error = "cannot be emptied: " + Reason(errno);
        ::close(fd);
        return -1;
    }
    return fd;
}

bool WriteAllWithin(int fd, const char* data, std::size_t size, double patienceSeconds,
                    std::string& error) {
    // One deadline covers the whole write and progress does not extend it. It is checked only when
    // the descriptor would block, so output that is taken at once succeeds even with a patience of
    // 0.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(patienceSeconds);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                error = "is a pipe that stopped taking what was written";
                return false;
            }
            // The result of poll is not needed: after room, an error or a timeout, the next write
            // or the deadline check decides.
            pollfd p{fd, POLLOUT, 0};
            (void)::poll(&p, 1, static_cast<int>(left.count()));
            continue;
        }
        error = n == 0 ? "takes nothing more" : "could not be written: " + Reason(errno);
        return false;
    }
    return true;
}

bool WriteOutputFile(const std::string& path, const std::string& bytes, std::string& error,
                     double patienceSeconds) {
    const OutputPath where = CheckOutputPath(path);
    if (where.kind == OutputPath::Kind::refused) {
        error = where.problem;
        return false;
    }
    if (where.kind == OutputPath::Kind::replace) {
        std::error_code ec;
        if (WriteFileAtomically(path, bytes, ec)) return true;
        error = "could not be written: " + ec.message();
        return false;
    }
    const int fd = OpenWriteThrough(path, error);
    if (fd < 0) return false;
    const bool ok = WriteAllWithin(fd, bytes.data(), bytes.size(), patienceSeconds, error);
    // Some write errors surface only at close. After a failed write the earlier error is kept, as
    // it names the first cause.
    if (::close(fd) != 0 && ok) {
        error = "could not be written: " + Reason(errno);
        return false;
    }
    return ok;
}

}  // namespace engine
