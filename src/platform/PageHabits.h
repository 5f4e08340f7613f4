#pragma once
// What a window does differently in a browser page (web/) than on the desktop (desktop/, where
// these do nothing or what the desktop always did):
// - the browser's back button is the game's back key, as Escape is;
// - the first touch (or key) makes the page fullscreen and lets sound start: browsers allow no
//   sound before one, so the sound device opens then and the sounds that still sound (the title
//   music) start from their beginning (LateAudioDevice). On the desktop the device opens once
//   the first frame is on screen.
namespace platform {

// Called once the window exists.
void InstallPageHabits();
// The presses of the browser's back button since the last call.
[[nodiscard]] int TakePageBackPresses();
// The player has quit: a page goes back to where the player came from, and where there is
// nothing to go back to (a page opened from the home screen) starts the game again, rather than
// stand still on its last frame. The desktop's window has closed already: nothing to do.
void LeavePage();
// Whether the sound device may be opened now; `framePresented`: a frame is on screen.
[[nodiscard]] bool SoundMayStart(bool framePresented);

}  // namespace platform
