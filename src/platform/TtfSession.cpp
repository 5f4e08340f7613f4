/*
 * Pairs TTF_Init with TTF_Quit; a failed start is not quit.
 */
#include "platform/TtfSession.h"

#include <SDL_ttf.h>

namespace platform {

TtfSession::TtfSession() : ok_(TTF_Init() == 0) {}

TtfSession::~TtfSession() {
    if (ok_) TTF_Quit();
}

}  // namespace platform
