#pragma once
// The platform the game runs on: the SDL window, or the headless stand-in.
#include <memory>
#include <string>

#include "engine/Platform.h"

namespace platform {

// Null with a one-line `error` when a window was asked for and cannot be opened.
[[nodiscard]] std::unique_ptr<engine::Platform> CreatePlatform(bool headless, std::string& error);

}  // namespace platform
