#pragma once
// A UTF-8 text in its widget's rect, in the CJK font.
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
  public:
    std::string text;
    float fontPixels = 40;  // text height in logical pixels
    int align = 0;          // -1 left, 0 centre, 1 right

    Text() { color = kBlack; }
    void AddDrawItems(DrawList& frame, const GraphicDrawContext& ctx) const override;
};

}  // namespace engine
