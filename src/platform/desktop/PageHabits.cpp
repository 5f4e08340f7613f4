/*
 * Gives the desktop's plain answers to the browser page's habit hooks.
 */
#include "platform/PageHabits.h"

namespace platform {

void InstallPageHabits() {}

void LeavePage() {}

int TakePageBackPresses() {
    return 0;
}

bool SoundMayStart(bool framePresented) {
    return framePresented;
}

}  // namespace platform
