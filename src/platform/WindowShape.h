#pragma once
// Turns the window to the shape of the view (engine/View.h). On the desktop the window itself
// becomes a 9:16 window fitted to the screen, as a phone turns, and takes its old size and place
// back for a landscape view (desktop/). A browser page keeps its canvas, which fills the page: the
// renderer letter-boxes the view in it, and the page asks the screen to turn where the browser
// lets a page do that (web/).
#include <SDL.h>

namespace platform {

// `landscapeWindow` keeps the landscape window's place while a portrait view is shown.
void ShapeWindow(SDL_Window* window, bool portrait, SDL_Rect& landscapeWindow);

// Where the window opens. Desktop: 1280 x 720 fitted into the first screen's usable area (less
// a margin for its frame), keeping 16:9, and centred there; on a screen smaller than 1280 x 720
// it used to open partly off the screen, cutting the agreement text off. A page: its canvas.
[[nodiscard]] SDL_Rect NewWindowRect();
// The rectangle NewWindowRect gives a `width` x `height` window on a screen whose usable area
// is `usable`.
[[nodiscard]] SDL_Rect FittedWindow(SDL_Rect usable, int width, int height);

}  // namespace platform
