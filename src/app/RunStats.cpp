/*
 * Gathers the figures of a running game from two sources: Linux's /proc files for memory and open
 * descriptors, and the current engine for its objects, components, audio players and textures. A
 * figure that can't be had stays 0 instead of failing the run, so 0 may also mean unknown. The
 * graphics driver's share is a separate query that walks the whole memory map.
 */
#include "app/RunStats.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/audio/AudioSystem.h"

namespace app {

namespace {

// A "VmRSS:"-style line of /proc/self/status, in megabytes (0 when missing).
double StatusMegabytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string name;
    // Reads the first word of each line and skips the rest unless it is the key, colon included. A
    // line "VmRSS: 20480 kB" gives 20 MB.
    while (status >> name) {
        if (name == key) {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes / 1024.0;
        }
        status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return 0;
}

std::size_t OpenFiles() {
    std::error_code ec;
    std::size_t n = 0;
    // The error-code forms keep the walk from throwing; a failure ends it with the count so far.
    for (std::filesystem::directory_iterator it("/proc/self/fd", ec), end; !ec && it != end;
         it.increment(ec))
        ++n;
    // The listing itself holds one descriptor while it runs.
    return n > 0 ? n - 1 : 0;
}

bool IsGraphicsDriver(const std::string& path) {
    for (const char* part : {"/dri/", "libLLVM", "libgallium", "libGLX_mesa", "libglapi"})
        if (path.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace

double GraphicsDriverMegabytes() {
    // /proc/self/smaps: a header line per mapping ("start-end perms offset dev inode path"),
    // then "Key: value kB" lines; the path is the header's sixth field.
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool driver = false;
    double kilobytes = 0;
    while (std::getline(smaps, line)) {
        if (line.empty()) continue;
        if (line.compare(0, 4, "Rss:") == 0) {
            // Rss lines carry no path, so they count by the flag that the last header set.
            if (driver) kilobytes += std::strtod(line.c_str() + 4, nullptr);
        } else if (line.find(':') == std::string::npos || line.find('-') < line.find(' ')) {
            // A header also holds a colon, in its device field "08:01", so it is known by the
            // hyphen of its address range coming before the first space. A mapping without a path
            // clears the flag, which keeps its memory out of the driver's sum.
            const auto slash = line.find('/');
            driver = slash != std::string::npos && IsGraphicsDriver(line.substr(slash));
        }
    }
    return kilobytes / 1024.0;
}

RunStats TakeRunStats() {
    RunStats s;
    s.memoryMegabytes = StatusMegabytes("VmRSS:");
    s.peakMemoryMegabytes = StatusMegabytes("VmHWM:");
    s.openFiles = OpenFiles();
    // Without an engine the process figures are still returned, and the engine's counts stay 0.
    if (!engine::Engine::HasCurrent()) return s;
    engine::Engine& eng = engine::Engine::Get();
    s.objects = eng.world().objectCount();
    for (const auto& object : eng.world().objects()) s.components += object->components().size();
    s.audioPlayers = eng.System<engine::AudioSystem>().playerCount();
    if (const engine::Platform* platform = eng.platform()) s.textures = platform->textureCount();
    return s;
}

std::string Describe(const RunStats& s) {
    char line[256];
    // snprintf cuts a line that would not fit and still ends it with a null.
    std::snprintf(line, sizeof line,
                  "memory %.1f MB (peak %.1f MB), %zu objects, %zu components, %zu audio players, "
                  "%zu textures, %zu open files",
                  s.memoryMegabytes, s.peakMemoryMegabytes, s.objects, s.components, s.audioPlayers,
                  s.textures, s.openFiles);
    return line;
}

}  // namespace app
