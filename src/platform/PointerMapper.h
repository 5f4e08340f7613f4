#pragma once
// Turns SDL mouse and touch events into the engine's pointers, in logical pixels of the
// 1920 x 1080 design view (origin top left, y down). The mouse is pointer 0; each finger gets
// the smallest free number while it is down. Touches SDL turns into mouse events (and the
// reverse) are dropped so nothing is pressed twice.
#include <cstdint>
#include <map>

#include <SDL.h>

namespace engine {
class Input;
}

namespace platform {

class PointerMapper {
  public:
    // Returns true when the event was a pointer event.
    bool Handle(const SDL_Event& event, engine::Input& input);

  private:
    int FreeFingerSlot() const;
    bool mouseDown_ = false;
    std::map<SDL_FingerID, int> fingers_;
};

}  // namespace platform
