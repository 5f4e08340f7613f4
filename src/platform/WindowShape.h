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

}  // namespace platform
