/*
 * Chooses the platform from the headless flag; the headless choice leaves `error` untouched, and
 * the window choice ignores `drawEveryFrames`.
 */
#include "platform/PlatformFactory.h"

#include "platform/HeadlessPlatform.h"
#include "platform/SdlPlatform.h"

namespace platform {

std::unique_ptr<engine::Platform> CreatePlatform(bool headless, std::string& error,
                                                 int drawEveryFrames) {
    if (headless) return std::make_unique<HeadlessPlatform>(drawEveryFrames);
    return SdlPlatform::Create(error);
}

}  // namespace platform
