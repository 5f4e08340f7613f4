/*
 * Translates SDL mouse and finger events into down, move and up calls on the engine's input. The
 * state kept between events, the mouse button and the finger-to-number map, ensures that moves and
 * ups are passed on only for a pointer that went down here.
 */
#include "platform/PointerMapper.h"

#include "engine/Input.h"

namespace platform {

// Tries numbers from 0 until one is unused. With the mouse up and fingers on 0 and 2 it returns 1;
// with the mouse down and a finger on 1 it returns 2.
int PointerMapper::FreeFingerSlot() const {
    for (int slot = 0;; ++slot) {
        if (slot == 0 && mouseDown_) continue;
        bool used = false;
        for (const auto& [finger, s] : fingers_) used = used || s == slot;
        if (!used) return slot;
    }
}

// Dropped pointer events also return true, so the caller does not look at them further.
bool PointerMapper::Handle(const SDL_Event& e, engine::Input& input) {
    using engine::Input;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                return true;
            mouseDown_ = true;
            input.InjectDown({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}, 0);
            return true;
        case SDL_MOUSEMOTION:
            // Movement without the button held is not reported, so the engine sees drags but no
            // hovering.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return true;
            input.InjectMove({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}, 0);
            return true;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT ||
                !mouseDown_)
                return true;
            mouseDown_ = false;
            input.InjectUp({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}, 0);
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
            // The renderer has already mapped finger positions onto the letter-boxed view (0..1).
            const engine::Vec2 view = engine::View::sizePixels();
            // Scales to view pixels: in a view 1920 wide, x = 0.5 becomes 960.
            const engine::Vec2 at{e.tfinger.x * view.x, e.tfinger.y * view.y};
            auto it = fingers_.find(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) {
                // A second down for a finger already held is ignored, so it keeps its number.
                if (it != fingers_.end()) return true;
                const int slot = FreeFingerSlot();
                fingers_[e.tfinger.fingerId] = slot;
                input.InjectDown(at, slot);
            } else if (it != fingers_.end()) {
                if (e.type == SDL_FINGERMOTION) {
                    input.InjectMove(at, it->second);
                } else {
                    input.InjectUp(at, it->second);
                    // Erased only after the up was sent with its number; from here the number can
                    // go to another finger.
                    fingers_.erase(it);
                }
            }
            return true;
        }
        default:
            return false;
    }
}

}  // namespace platform
