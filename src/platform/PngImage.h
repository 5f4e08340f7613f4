#pragma once
// Reading a PNG back (tests and tools check screenshots with it) and writing the pixels of an
// SDL surface as a PNG.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct SDL_Surface;

namespace platform {

struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;  // row by row, 0xAARRGGBB
    [[nodiscard]] std::uint32_t At(int x, int y) const {
        return argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                    static_cast<std::size_t>(x)];
    }
};

// Nothing when the file is missing or not a picture.
[[nodiscard]] std::optional<PngImage> LoadPng(const std::string& path);

// False (with a warning) when the file cannot be written.
bool SavePng(SDL_Surface* surface, const std::string& path);

}  // namespace platform
