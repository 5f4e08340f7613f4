#pragma once
// The progress bar of the cutting station: its fill `sr` grows rightwards from a fixed left
// edge. Widths are counted in pixels of the fill's picture (100 per world unit), as a bar cut
// from a texture would be: the fill shows w = cur / max x full width, never less than 1 pixel
// and never more than the full width.
#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace stations::cutting {

class CutFoodCharge : public core::SceneRole<CutFoodCharge> {
  public:
    static constexpr float kPixelsPerUnit = 100;

    // Scene data: the fill picture at its full size, centred on its object, whose parent is
    // the bar's left edge.
    engine::Ref<engine::SpriteRenderer> sr;

    void Awake() override;
    // A new bar shows SetValue(0, 1): one pixel.
    void Start() override;

    void SetValue(float curVal, float maxVal);

    // The fill's full width and the width shown now, in pixels.
    [[nodiscard]] float textureWidth() const { return textureWidth_; }
    [[nodiscard]] float shownWidth() const { return shownWidth_; }

  private:
    void TakeTexture();
    float textureWidth_ = 0;
    float textureHeight_ = 0;
    float shownWidth_ = 0;
};

}  // namespace stations::cutting
