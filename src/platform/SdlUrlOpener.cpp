/*
 * Hands an address to the desktop through SDL_OpenURL and logs the outcome; false means SDL
 * reported an error.
 */
#include "platform/SdlUrlOpener.h"

#include <SDL.h>

#include "engine/Log.h"

namespace platform {

bool SdlUrlOpener::Open(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        engine::LogWarning("host: the address could not be opened (" + std::string(SDL_GetError()) +
                           "): " + url);
        return false;
    }
    engine::Log("host: opened " + url);
    return true;
}

}  // namespace platform
