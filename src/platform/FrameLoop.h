#pragma once
// Who calls the game's frames. On the desktop (and headless) a plain loop (desktop/). In a
// browser page the page's display callback, once a display frame (web/): a page must never be
// held in a loop of the game's own or a blocking wait, or it stops drawing and answering.
#include <functional>

namespace platform {

// Returned by RunFrames in a page, where the frames go on after the call has returned.
inline constexpr int kFramesRunInPage = -1;

// Calls `frame` until it returns false, then `finish`. On the desktop returns finish's exit
// status. In a page it returns kFramesRunInPage at once; finish's status is then given to the
// page (Module.sushiExitStatus and a "sushi-exit" event on the window). Whatever the frames use
// must be owned by the two functions.
int RunFrames(std::function<bool()> frame, std::function<int()> finish);

// True in a browser page: the game cannot quit the page, so what would end a run on the desktop
// (the notice of a save in use, shown for a moment) stays on screen.
[[nodiscard]] bool InBrowserPage();

}  // namespace platform
