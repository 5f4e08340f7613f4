#pragma once
// A picture filling its widget's rect: an emoji glyph when `glyph` is set, otherwise a plain
// shape in `color`. fillAmount shows only the left part of it (progress bars).
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
  public:
    std::string glyph;  // one emoji or character; empty draws `shape`
    ShapeKind shape = ShapeKind::Rect;
    float cornerRadius = 0;  // fraction of the smaller side (RoundedRect)
    float fillAmount = 1;    // 0..1 of the width shown, from the left

    void AddDrawItems(DrawList& frame, const GraphicDrawContext& ctx) const override;
};

}  // namespace engine
