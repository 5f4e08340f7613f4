/*
 * Reads a picture file into a plain array of 32-bit pixels, and writes an SDL surface out as a
 * PNG. Saving encodes into a string through a small SDL stream first and hands the bytes to
 * WriteOutputFile only once the encoding has succeeded, so a failed encoding leaves the target
 * untouched.
 */
#include "platform/PngImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/Log.h"
#include "engine/io/OutputPath.h"

namespace platform {

// Gives nullopt when the file cannot be read or converted. After the conversion each pixel is one
// 0xAARRGGBB value, whatever the file held.
std::optional<PngImage> LoadPng(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return std::nullopt;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!s) return std::nullopt;
    PngImage image;
    image.width = s->w;
    image.height = s->h;
    image.argb.resize(static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h));
    SDL_LockSurface(s);
    // Copied row by row because a surface's pitch may be more than width x 4 bytes, while argb has
    // no gaps between rows.
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&image.argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(s->w)],
                    static_cast<const unsigned char*>(s->pixels) +
                        static_cast<std::ptrdiff_t>(y) * s->pitch,
                    static_cast<std::size_t>(s->w) * 4);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return image;
}

namespace {

// An SDL stream that appends what is written to a string (the PNG encoder writes forward only).
SDL_RWops* StringWriter(std::string& bytes) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->hidden.unknown.data1 = &bytes;
    rw->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        const auto size =
            static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
        // The position is always the end, so a move by 0 from there reports the size, and other
        // moves fail.
        return offset == 0 && whence != RW_SEEK_SET ? size : -1;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of items written here, not of bytes.
        return count;
    };
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

}  // namespace

bool SavePng(SDL_Surface* surface, const std::string& path) {
    if (!surface) return false;
    // Made in memory, then written as the path asks (engine/io/OutputPath.h): a file of ours
    // replaced whole, a link, a pipe or a device written through without blocking.
    std::string bytes;
    SDL_RWops* out = StringWriter(bytes);
    // The 1 makes SDL_image close the stream, which frees it; the string stays ours.
    if (!out || IMG_SavePNG_RW(surface, out, 1) != 0) {
        engine::LogWarning("cannot make the picture " + path + ": " + IMG_GetError());
        return false;
    }
    std::string error;
    if (!engine::WriteOutputFile(path, bytes, error)) {
        engine::LogWarning("cannot write the picture " + path + ": it " + error);
        return false;
    }
    return true;
}

}  // namespace platform
