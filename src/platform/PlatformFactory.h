#pragma once
// The platform the game runs on: the SDL window, or the headless stand-in.
#include <memory>
#include <string>

#include "engine/Platform.h"

namespace platform {

// Null with a one-line `error` when a window was asked for and cannot be opened.
// `drawEveryFrames` > 0: a headless run draws every n-th frame offscreen.
[[nodiscard]] std::unique_ptr<engine::Platform> CreatePlatform(bool headless, std::string& error,
                                                               int drawEveryFrames = 0);

}  // namespace platform
