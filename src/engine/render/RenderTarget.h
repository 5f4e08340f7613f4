#pragma once
// An offscreen picture that game code paints stamps into (the rice mask, drawings) and that a
// SpriteRenderer of kind RenderTarget shows. It is never cleared unless Clear() is called.
//
// The picture covers a rectangle of the world (`viewCenter`, `viewSize`, world units); stamps
// are DrawItems in world units and land where they would be drawn in the world, so a sprite
// placed at `viewCenter` with size `viewSize` shows each stamp under the point it was painted
// at. The renderer paints new stamps into its own texture once; the target itself keeps only
// the most recent ones (kMaxKeptStamps unless the target asks for more), so memory stays
// bounded in long and headless runs. A picture made again (a headless screenshot, a renderer
// that lost its textures) shows only the stamps still kept.
#include <cstddef>
#include <cstdint>
#include <deque>

#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/render/DrawList.h"

namespace engine {

class RenderTarget {
  public:
    static constexpr std::size_t kMaxKeptStamps = 2048;

    RenderTarget(int widthPixels, int heightPixels, Vec2 viewCenter, Vec2 viewSize,
                 std::size_t maxKeptStamps = kMaxKeptStamps);
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // Unique for the run; DrawItem::renderTarget refers to it.
    [[nodiscard]] int id() const { return id_; }
    [[nodiscard]] int widthPixels() const { return width_; }
    [[nodiscard]] int heightPixels() const { return height_; }
    [[nodiscard]] Vec2 viewCenter() const { return viewCenter_; }
    [[nodiscard]] Vec2 viewSize() const { return viewSize_; }

    // Adds a stamp (world units; its space, layer and order are ignored: stamps land in the
    // order they are painted).
    void Paint(DrawItem stamp);
    // Makes the picture its background again (transparent unless set) and forgets every stamp.
    void Clear();
    // The colour the picture starts from and clears to: a sheet to paint on.
    void SetBackground(Color color) {
        background_ = color;
        Clear();
    }
    [[nodiscard]] Color background() const { return background_; }
    // Stamps held now (at most maxKeptStamps()).
    [[nodiscard]] std::size_t stampCount() const { return stamps_.size(); }
    [[nodiscard]] std::size_t maxKeptStamps() const { return maxKept_; }
    // Stamps painted since the last Clear, including those no longer held.
    [[nodiscard]] std::uint64_t paintedCount() const { return painted_; }

    // For renderers: the held stamps are numbers firstKeptIndex() .. paintedCount()-1, and
    // clearGeneration() changes on every Clear.
    [[nodiscard]] const std::deque<DrawItem>& stamps() const { return stamps_; }
    [[nodiscard]] std::uint64_t firstKeptIndex() const { return painted_ - stamps_.size(); }
    [[nodiscard]] std::uint64_t clearGeneration() const { return clearGeneration_; }
    // World units of the view to pixels of the picture (origin top left, y down).
    [[nodiscard]] Affine2D ViewToPixels() const;

  private:
    int id_;
    int width_;
    int height_;
    Vec2 viewCenter_;
    Vec2 viewSize_;
    std::size_t maxKept_;
    Color background_{0, 0, 0, 0};
    std::deque<DrawItem> stamps_;
    std::uint64_t painted_ = 0;
    std::uint64_t clearGeneration_ = 0;
};

}  // namespace engine
