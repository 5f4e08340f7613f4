#include "engine/io/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

std::string ReadOwner(int fd) {
    char buffer[32] = {};
    const ssize_t n = ::pread(fd, buffer, sizeof buffer - 1, 0);
    if (n <= 0) return {};
    std::string text(buffer, static_cast<std::size_t>(n));
    // Keeps the leading digits only: "1234\n" gives "1234".
    const auto end = text.find_first_not_of("0123456789");
    return text.substr(0, end);
}

bool IsRegular(int fd) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

// The lock file, opened without following a link and without blocking on a pipe; -1 when
// the name holds anything but a regular file. `canWrite` says whether it opened for writing.
int OpenLockFile(const std::string& path, bool& canWrite) {
    constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    canWrite = true;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
    if (fd < 0 && (errno == EACCES || errno == EROFS)) {
        // A read-only folder still has its lock file from earlier runs; flock needs no write
        // access.
        canWrite = false;
        fd = ::open(path.c_str(), O_RDONLY | kFlags);
    }
    if (fd >= 0 && !IsRegular(fd)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

// Holds an exclusive flock on a folder for the length of a scope, so the copies that repair
// the lock file do it one at a time. It waits a moment at most: a copy that locks a read-only
// folder itself holds that lock for its whole run.
class FolderGuard {
  public:
    explicit FolderGuard(const std::string& folder)
        : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        for (int tries = 0; fd_ >= 0 && !held_ && tries < 100; ++tries) {
            held_ = ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
            if (!held_) ::usleep(10000);
        }
    }
    FolderGuard(const FolderGuard&) = delete;
    FolderGuard& operator=(const FolderGuard&) = delete;
    ~FolderGuard() {
        if (fd_ >= 0) ::close(fd_);
    }
    [[nodiscard]] bool held() const { return held_; }

  private:
    int fd_;
    bool held_ = false;
};

}  // namespace

DataFolderLock::DataFolderLock(const std::string& folder) {
    const std::string path = folder + "/" + kFileName;
    bool canWrite = true;
    fd_ = OpenLockFile(path, canWrite);
    if (fd_ < 0 && (errno == ELOOP || errno == EINVAL || errno == ENXIO)) {
        // A link (dangling or not), a pipe or a socket under the lock's name: it is replaced by
        // a regular file in the folder itself. Only one copy repairs at a time, and a regular
        // file once there is never removed, so every copy ends on the same file.
        const FolderGuard guard(folder);
        struct stat info {};
        if (guard.held() && ::lstat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode) &&
            !S_ISDIR(info.st_mode))
            ::unlink(path.c_str());
        fd_ = OpenLockFile(path, canWrite);
        if (fd_ < 0 && (errno == ELOOP || errno == EINVAL || errno == ENXIO)) {
            problem_ = path + ": is not a regular file and could not be replaced by one";
            return;
        }
    }
    if (fd_ < 0 && errno == ENOENT && !canWrite) {
        // A read-only folder without a lock file: the folder itself is locked instead.
        fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    if (fd_ < 0) {
        problem_ = path + ": " + std::strerror(errno);
        return;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            state_ = State::inUse;
            if (IsRegular(fd_)) owner_ = ReadOwner(fd_);
        } else {
            problem_ = path + ": " + std::strerror(errno);
        }
        ::close(fd_);
        fd_ = -1;
        return;
    }
    state_ = State::owned;
    if (canWrite) {
        const std::string pid = std::to_string(::getpid()) + "\n";
        if (::ftruncate(fd_, 0) == 0) (void)!::pwrite(fd_, pid.data(), pid.size(), 0);
    }
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
