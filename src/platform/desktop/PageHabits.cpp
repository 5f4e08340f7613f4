#include "platform/PageHabits.h"

namespace platform {

void InstallPageHabits() {}

int TakePageBackPresses() {
    return 0;
}

bool SoundMayStart(bool framePresented) {
    return framePresented;
}

}  // namespace platform
