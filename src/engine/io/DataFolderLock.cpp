/*
 * Takes the lock in the constructor and gives it up in the destructor by closing the descriptor.
 * An open descriptor after construction therefore means the folder is owned; the other outcomes
 * leave fd_ at -1 with a state and a text to explain it.
 */
#include "engine/io/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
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

}  // namespace

DataFolderLock::DataFolderLock(const std::string& folder) {
    const std::string path = folder + "/" + kFileName;
    bool canWrite = true;
    // O_CLOEXEC matters for the lock too: a program started from here would otherwise inherit the
    // descriptor and keep the lock after this process ends.
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd_ < 0) {
        // A read-only folder still has its lock file from earlier runs; flock needs no write
        // access.
        canWrite = false;
        fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    }
    if (fd_ < 0) {
        problem_ = path + ": " + std::strerror(errno);
        return;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            state_ = State::inUse;
            owner_ = ReadOwner(fd_);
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
        // The file is cleared only once the lock is held, so a second copy cannot wipe the owner's
        // id. A failed write is ignored, since the lock itself does not depend on the id.
        if (::ftruncate(fd_, 0) == 0) (void)!::pwrite(fd_, pid.data(), pid.size(), 0);
    }
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
