/*
 * Runs the desktop frame loop here, blocking until the last frame.
 */
#include "platform/FrameLoop.h"

namespace platform {

int RunFrames(std::function<bool()> frame, std::function<int()> finish) {
    while (frame()) {
    }
    return finish();
}

bool InBrowserPage() {
    return false;
}

}  // namespace platform
