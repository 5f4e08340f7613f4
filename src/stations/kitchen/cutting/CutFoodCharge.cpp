/*
 * Shows progress by resizing and shifting one sprite, measured against the size it had at first
 * use.
 */
#include "stations/kitchen/cutting/CutFoodCharge.h"

#include <algorithm>

namespace stations::cutting {

void CutFoodCharge::Awake() {
    RegisterInstance();
}

void CutFoodCharge::Start() {
    if (shownWidth_ <= 0) SetValue(0, 1);
}

void CutFoodCharge::TakeTexture() {
    // Measured once only: SetValue overwrites the same size, so a later reading would take the
    // shortened bar for the full one.
    if (textureWidth_ > 0) return;
    engine::SpriteRenderer* fill = sr.get();
    if (!fill) return;
    textureWidth_ = fill->size.x * kPixelsPerUnit;
    textureHeight_ = fill->size.y * kPixelsPerUnit;
}

void CutFoodCharge::SetValue(float curVal, float maxVal) {
    TakeTexture();
    engine::SpriteRenderer* fill = sr.get();
    if (!fill || textureWidth_ <= 0) return;
    float w = maxVal > 0 ? curVal / maxVal * textureWidth_ : 0;
    if (w <= 0) w = 1;
    if (w >= textureWidth_) w = textureWidth_;
    shownWidth_ = w;
    // The cut picture keeps its left edge where the full one has it (pivot 0, 0.5).
    fill->size = {w / kPixelsPerUnit, textureHeight_ / kPixelsPerUnit};
    // For a full width of 200, SetValue(2, 8) gives w = 50: size 0.5, centre at 0.25, left edge
    // still at 0.
    fill->transform().localPosition.x = w / kPixelsPerUnit / 2;
}

}  // namespace stations::cutting
