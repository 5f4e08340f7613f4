#pragma once
// Which pointing hands a frame shows: the hand glyphs among the pictures it draws (tutorial
// pointers, stuck hands, a scene's own guiding finger), seen and not faded out, inside the
// view. It reads what is drawn, not the pointers' own flags, so a hand that is shown but
// hidden under a parent, faded, shrunk to nothing, covered by a panel or off screen does not
// count, nor does a small hand that labels a button.
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/render/DrawList.h"

namespace presentation {

struct ShownHand {
    std::string glyph;
    engine::Vec2 screen;   // the picture's centre, design pixels (origin top left, y down)
    float sizePixels = 0;  // the longer side of its box on screen
};

// True for the pictures of a pointing or touching hand.
[[nodiscard]] bool IsPointingHandGlyph(const std::string& glyph);

// The pointing hands `frame` draws (Engine::BuildDrawList).
[[nodiscard]] std::vector<ShownHand> ShownHands(const engine::DrawList& frame);

}  // namespace presentation
