#pragma once
// Paints what the sprites under a few objects show into one still picture, so that a drawing
// made of many parts (a finished dish from its station's pieces) can be shown anywhere, at any
// size and on any layer, as one sprite, without the parts' behaviour coming along.
//
//   auto shot = presentation::SnapshotPicture({&plate, &piece}, 256);
//   sprite.SetRenderTarget(shot.picture);  sprite.size = shot.FitInto(2.5f);
//
// The objects are painted one after another, each of them stacked as the frame would stack
// it (layer, order, farther first, then creation), so a later object lies wholly over an
// earlier one. The objects themselves may be inactive; inactive parts below them and hidden
// sprites are left out. Pictures shown by a part (a render target sprite) are painted part by
// part, so they keep their look.
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderTarget.h"

namespace presentation {

struct Snapshot {
    std::shared_ptr<engine::RenderTarget> picture;  // null when nothing was visible
    engine::Vec2 worldSize{};                       // the painted area, world units

    // A sprite size that keeps the picture's proportions, its longer side `longSide`.
    [[nodiscard]] engine::Vec2 FitInto(float longSide) const;
};

// The draw items the sprites under `root` would add to a frame, in the frame's order.
[[nodiscard]] std::vector<engine::DrawItem> CollectDrawItems(const engine::GameObject& root);

// The world rectangle a set of draw items covers; empty when they cover nothing.
struct PictureBox {
    engine::Vec2 lo{}, hi{};
    [[nodiscard]] bool empty() const { return hi.x <= lo.x || hi.y <= lo.y; }
    [[nodiscard]] engine::Vec2 size() const { return hi - lo; }
    [[nodiscard]] engine::Vec2 center() const { return (lo + hi) * 0.5f; }
};
[[nodiscard]] PictureBox BoundsOf(const std::vector<engine::DrawItem>& items);
// What the sprites under `root` cover now (world units).
[[nodiscard]] PictureBox BoundsOf(const engine::GameObject& root);

// The sprites under `roots`, framed by their bounds (plus `marginFraction` of the longer side
// on each side), on a picture `longSidePixels` on its longer side.
[[nodiscard]] Snapshot SnapshotPicture(const std::vector<const engine::GameObject*>& roots,
                                       int longSidePixels, float marginFraction = 0.04f);

}  // namespace presentation
