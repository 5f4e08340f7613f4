#pragma once
// A dark full-screen overlay with one transparent round spot. As with a masked overlay
// picture, the spot is placed by the mask's texture offset "_Mask": the spot's world point is
// -offset * (texture size in pixels) / 100, so an offset of (2, 2) puts it far off screen.
// Drawn with shapes: four dark rectangles around a square hole, dark corners that round the
// hole off, and a bright ring on its edge.
#include "engine/Math.h"
#include "engine/render/Renderer.h"

namespace presentation {

class SpotlightOverlay : public engine::Renderer {
  public:
    engine::Vec2 maskOffset{2, 2};    // "_Mask" texture offset
    float textureWidthPixels = 1920;  // size of the overlay's picture
    float textureHeightPixels = 1080;
    float spotRadius = 1.3f;  // world units
    engine::Color color = engine::Color::Hex(0x000000, 0.7f);
    engine::Color ringColor = engine::Color::Hex(0xFFE066, 0.9f);

    // The world point of the spot's centre.
    [[nodiscard]] engine::Vec2 SpotPosition() const;
    // The "_Mask" offset that puts the spot at `world`.
    [[nodiscard]] engine::Vec2 OffsetFor(engine::Vec2 world) const;
    // Whether a world point is darkened (outside the spot).
    [[nodiscard]] bool IsDark(engine::Vec2 world) const;

    void Submit(engine::DrawList& frame) const override;
};

}  // namespace presentation
