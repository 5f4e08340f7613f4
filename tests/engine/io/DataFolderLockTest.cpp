// The data folder's lock is never skipped: whatever is under its name, one copy owns the
// folder and a second copy finds it in use.
#include "engine/io/DataFolderLock.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "save/SaveFiles.h"

namespace {

namespace fs = std::filesystem;
using engine::DataFolderLock;

// Puts something other than a plain file under the lock's name, then takes the lock twice on the
// same folder. The first lock has to own the folder with a regular file in place, and while it is
// still alive the second has to find the folder in use. A name held by a folder with contents is
// the other case: no lock is given and the contents stay. The helper reads a file back to show
// that a link's target was left alone.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(DataFolderLockTest, ALockNameThatIsNotAFileIsReplacedByOneInTheFolder) {
    savetest::TempFolder outside;
    const fs::path target = outside / "elsewhere";
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"a dangling link", [&](const fs::path& p) { fs::create_symlink(outside / "gone", p); }},
        {"a link to a file elsewhere",
         [&](const fs::path& p) {
             std::ofstream(target) << "not the game's";
             fs::create_symlink(target, p);
         }},
        {"a pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
        {"a socket",
         [](const fs::path& p) {
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             // The copy below needs room for the closing zero too, hence less than, not equal.
             ASSERT_LT(p.string().size(), sizeof address.sun_path);
             std::strcpy(address.sun_path, p.c_str());
             // Binding creates the entry on disk, and it stays there after the close below.
             ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
             ::close(fd);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        savetest::TempFolder folder;
        const fs::path lockPath = folder / DataFolderLock::kFileName;
        c.make(lockPath);
        const DataFolderLock first(folder.path());
        EXPECT_EQ(first.state(), DataFolderLock::State::owned) << first.problem();
        // symlink_status looks at the name itself; following links would accept a link to a
        // regular file elsewhere.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(lockPath)));
        const DataFolderLock second(folder.path());
        EXPECT_EQ(second.state(), DataFolderLock::State::inUse);
    }
    // Writing through the links would have changed this text or created the missing target.
    EXPECT_EQ(Read(target), "not the game's");
    EXPECT_FALSE(fs::exists(outside / "gone"));
}

TEST(DataFolderLockTest, ALockNameThatCannotBeReplacedIsNoLock) {
    savetest::TempFolder folder;
    // A folder that is not empty cannot be removed by a plain delete, so the name stays taken.
    fs::create_directories(fs::path(folder / DataFolderLock::kFileName) / "inside");
    const DataFolderLock lock(folder.path());
    EXPECT_EQ(lock.state(), DataFolderLock::State::unavailable);
    EXPECT_NE(lock.problem().find(DataFolderLock::kFileName), std::string::npos);
    EXPECT_TRUE(fs::is_directory(fs::path(folder / DataFolderLock::kFileName) / "inside"));
}

}  // namespace
