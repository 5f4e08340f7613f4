/*
 * Starts programs through the shell, either waiting for them and collecting both output streams
 * and the exit code, or leaving them in the background under a process id. FreshDir empties and
 * creates a test folder and notes it in a process-wide list, whose destructor clears the folders
 * at exit. The stderr file that Run needs is read and deleted before it returns.
 */
#include "e2e/RunGame.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

namespace e2e {

namespace {

// The folders FreshDir made in this process. A package build alone leaves hundreds of
// megabytes, so repeated test runs would fill the temporary folder.
class MadeDirs {
  public:
    MadeDirs() = default;
    MadeDirs(const MadeDirs&) = delete;
    MadeDirs& operator=(const MadeDirs&) = delete;
    // The list is built on first use, inside a test, so gtest's singleton is older, outlives it
    // and can still be asked here.
    ~MadeDirs() {
        if (::testing::UnitTest::GetInstance()->Failed()) return;
        for (const auto& dir : dirs_) Remove(dir);
    }
    void Add(const std::filesystem::path& dir) { dirs_.push_back(dir); }

  private:
    // A test may have left a folder read-only (the unwritable-save cases).
    static void Remove(const std::filesystem::path& dir) {
        std::error_code ec;
        if (std::filesystem::remove_all(dir, ec) != static_cast<std::uintmax_t>(-1) && !ec) return;
        // Deleting an entry needs write permission on the folder holding it. An entry gets its
        // rights before increment steps into it, so nested read-only folders open on the way down.
        // The iterator does not visit the top folder, hence the separate call.
        for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ec);
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(dir, ec);
    }
    std::vector<std::filesystem::path> dirs_;
};

MadeDirs& Made() {
    static MadeDirs made;
    return made;
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

RunResult Run(const std::string& binary, const std::string& args) {
    static int counter = 0;
    const auto errFile =
        std::filesystem::temp_directory_path() /
        ("sushi-e2e-stderr-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    const std::string cmd = "'" + binary + "' " + args + " 2>'" + errFile.string() + "'";
    RunResult r;
    FILE* pipe = ::popen(cmd.c_str(), "r");
    if (!pipe) return r;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) r.out.append(buffer, n);
    // The pipe is read to its end first, since a child blocked on a full pipe would not exit.
    // pclose then waits, so the stderr file is complete when read.
    const int status = ::pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.err = ReadAll(errFile);
    std::filesystem::remove(errFile);
    return r;
}

RunResult RunGame(const std::string& args) {
    return Run(SUSHI_BINARY, args);
}

std::string ReadFile(const std::filesystem::path& file) {
    return ReadAll(file);
}

std::string Quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

int StartGameInBackground(const std::string& args) {
    // exec replaces the shell with the game, so the returned id is the game's own and signals sent
    // to it reach the game.
    const std::string cmd = "exec '" + std::string(SUSHI_BINARY) + "' " + args + " >/dev/null 2>&1";
    const pid_t pid = ::fork();
    // If the shell cannot start, _exit skips static destructors: a plain exit would run ~MadeDirs
    // in the child and delete folders the parent still uses.
    if (pid == 0) {
        ::execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return pid;
}

std::map<std::string, std::string> FilesBelow(const std::filesystem::path& dir) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (std::filesystem::recursive_directory_iterator it(dir, ec), end; !ec && it != end;
         it.increment(ec))
        if (it->is_regular_file()) files[it->path().string()] = ReadAll(it->path());
    return files;
}

std::string LastLine(const std::string& text) {
    std::istringstream lines(text);
    std::string line, last;
    while (std::getline(lines, line))
        if (!line.empty()) last = line;
    return last;
}

std::filesystem::path FreshDir(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("sushi-e2e-" + name + "-" + std::to_string(::getpid()));
    // Asking twice for one name in a process wipes the earlier folder, so folders needed side by
    // side need different names.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Made().Add(dir);
    return dir;
}

std::filesystem::path WriteFile(const std::filesystem::path& dir, const std::string& name,
                                const std::string& text) {
    const auto path = dir / name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

}  // namespace e2e
