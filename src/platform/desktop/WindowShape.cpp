/*
 * Sizes and places the desktop window, both when it opens and when the view turns. NewWindowRect
 * asks SDL for the first display's usable area and hands it to FittedWindow, which is pure
 * arithmetic. ShapeWindow later swaps between a 9:16 window and the landscape rectangle, which the
 * caller keeps between calls.
 */
#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "platform/SdlPlatform.h"
#include "platform/WindowShape.h"

namespace platform {

void ShapeWindow(SDL_Window* window, bool portrait, SDL_Rect& landscapeWindow) {
    constexpr int kWidth = SdlPlatform::kWindowWidth;
    constexpr int kHeight = SdlPlatform::kWindowHeight;
    if (portrait) {
        // Saved before the resize so that the landscape branch can restore it; call this for
        // portrait only from the landscape shape, or the portrait rectangle is saved instead.
        SDL_GetWindowPosition(window, &landscapeWindow.x, &landscapeWindow.y);
        SDL_GetWindowSize(window, &landscapeWindow.w, &landscapeWindow.h);
        // As tall as the screen allows (less a margin for the window frame), 9:16.
        SDL_Rect usable{0, 0, kHeight * 16 / 9, kWidth};
        // SDL returns a negative index on failure; display 0 is used then.
        const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
        if (SDL_GetDisplayUsableBounds(display, &usable) != 0)
            engine::LogWarning(std::string("screen size unknown: ") + SDL_GetError());
        // A usable height of 1040 gives h = 936 and w = 526. In 500 x 1000 the width 506 is too
        // much, so width leads: 450 x 800.
        int h = std::max(320, usable.h * 9 / 10);
        int w = h * 9 / 16;
        if (w > usable.w) {
            w = std::max(180, usable.w * 9 / 10);
            h = w * 16 / 9;
        }
        SDL_SetWindowSize(window, w, h);
        SDL_SetWindowPosition(window, usable.x + (usable.w - w) / 2, usable.y + (usable.h - h) / 2);
    } else {
        SDL_SetWindowSize(window, landscapeWindow.w, landscapeWindow.h);
        SDL_SetWindowPosition(window, landscapeWindow.x, landscapeWindow.y);
    }
}

SDL_Rect FittedWindow(SDL_Rect usable, int width, int height) {
    constexpr int kMarginPercent = 92;  // room for the window's frame and title bar
    const int roomW = std::max(160, usable.w * kMarginPercent / 100);
    const int roomH = std::max(90, usable.h * kMarginPercent / 100);
    int w = width;
    int h = height;
    // 1280 x 720 in a 1024 x 768 area: the room is 942 x 706, so w = min(942, 1255) = 942 and h =
    // 529.
    if (w > roomW || h > roomH) {
        // As large as fits, in the window's own proportions.
        w = std::min(roomW, roomH * width / height);
        h = w * height / width;
    }
    return {usable.x + (usable.w - w) / 2, usable.y + (usable.h - h) / 2, w, h};
}

SDL_Rect NewWindowRect() {
    constexpr int kWidth = SdlPlatform::kWindowWidth;
    constexpr int kHeight = SdlPlatform::kWindowHeight;
    const SDL_Rect whole{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight};
    // SDL's invisible drivers (tests) have no screen: their display size is made up.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "dummy" || driver == "offscreen") return whole;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        engine::LogWarning(std::string("screen size unknown: ") + SDL_GetError());
        return whole;
    }
    return FittedWindow(usable, kWidth, kHeight);
}

}  // namespace platform
