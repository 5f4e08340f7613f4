#pragma once
// What a long run must not grow: the process's memory, the live objects of the game, the
// textures held for drawing and the open files. One line of them is printed every few rounds
// of a repeated autoplay, so that a soak shows them at its start, middle and end.
#include <cstddef>
#include <string>

namespace app {

struct RunStats {
    double memoryMegabytes = 0;      // resident now
    double peakMemoryMegabytes = 0;  // resident at most, so far
    std::size_t objects = 0;         // game objects in the world
    std::size_t components = 0;
    std::size_t audioPlayers = 0;
    std::size_t textures = 0;
    std::size_t openFiles = 0;
};

// Megabytes resident now of the graphics driver's own code and data: a software renderer
// (the GL of a machine without a graphics card, or of a virtual display) brings a compiler
// of tens of megabytes, which counts in the process's memory but is none of the game's.
[[nodiscard]] double GraphicsDriverMegabytes();

// The figures of the running engine and process.
[[nodiscard]] RunStats TakeRunStats();
[[nodiscard]] std::string Describe(const RunStats& stats);

}  // namespace app
