#pragma once
// One copy of the game owns a data folder at a time. The owner holds an advisory lock (flock)
// on "sushi.lock" in the folder; the lock goes with its process however it ends (kill -9
// included), so a crash never blocks the next start. The file stays and holds the owner's
// process id, for the message a second copy gives. A link, a pipe or a socket under the lock's
// name is replaced by a regular file in the folder; a read-only folder without a lock file is
// locked itself.
#include <string>

namespace engine {

class DataFolderLock {
  public:
    static constexpr const char* kFileName = "sushi.lock";

    enum class State {
        owned,        // this process owns the folder
        inUse,        // another process holds the lock
        unavailable,  // no lock could be taken (a folder under the lock's name, a link that
                      // could not be replaced): the folder must not be used
    };

    // Tries once, without waiting. A copy that finds the folder in use changes no file.
    explicit DataFolderLock(const std::string& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    [[nodiscard]] State state() const { return state_; }
    // The process id the owner wrote, when the folder is in use and the id could be read.
    [[nodiscard]] const std::string& ownerProcess() const { return owner_; }
    // Why the lock is unavailable.
    [[nodiscard]] const std::string& problem() const { return problem_; }

  private:
    int fd_ = -1;
    State state_ = State::unavailable;
    std::string owner_;
    std::string problem_;
};

}  // namespace engine
