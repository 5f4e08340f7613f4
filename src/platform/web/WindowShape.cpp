#include <emscripten.h>

#include "platform/SdlPlatform.h"
#include "platform/WindowShape.h"

namespace platform {

namespace {

// The screen orientation interface turns only a fullscreen page, and not on every browser;
// where it refuses, the portrait view stays letter-boxed in the page.
// clang-format off
EM_JS(void, sushi_turn_screen, (int portrait), {
    var orientation = screen.orientation;
    if (!orientation) return;
    if (portrait) {
        if (orientation.lock) orientation.lock("portrait").catch(function(){});
    } else if (orientation.unlock) {
        try {
            orientation.unlock();
        } catch (e) {
        }
    }
});
// clang-format on

}  // namespace

void ShapeWindow(SDL_Window* /*window*/, bool portrait, SDL_Rect& /*landscapeWindow*/) {
    sushi_turn_screen(portrait ? 1 : 0);
}

// The page's canvas fills the page: the size only starts it off.
SDL_Rect NewWindowRect() {
    return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, SdlPlatform::kWindowWidth,
            SdlPlatform::kWindowHeight};
}

}  // namespace platform
