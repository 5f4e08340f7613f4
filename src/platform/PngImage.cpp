/*
 * Moves pictures between PNG files and memory, reporting failure through the return value instead
 * of throwing its own errors.
 */
#include "platform/PngImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/Log.h"

namespace platform {

std::optional<PngImage> LoadPng(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return std::nullopt;
    // Files come in many pixel layouts; converting to one makes each pixel a single 32-bit value.
    // The result is a new surface, so the loaded one is freed whether or not this worked.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!s) return std::nullopt;
    PngImage image;
    image.width = s->w;
    image.height = s->h;
    image.argb.resize(static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h));
    SDL_LockSurface(s);
    // Copied by row because the surface may pad its rows, while argb is packed without gaps.
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&image.argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(s->w)],
                    static_cast<const unsigned char*>(s->pixels) +
                        static_cast<std::ptrdiff_t>(y) * s->pitch,
                    static_cast<std::size_t>(s->w) * 4);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return image;
}

// A null surface gives false without a warning. The surface stays the caller's to free.
bool SavePng(SDL_Surface* surface, const std::string& path) {
    if (!surface) return false;
    if (IMG_SavePNG(surface, path.c_str()) != 0) {
        engine::LogWarning("cannot write the picture " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace platform
