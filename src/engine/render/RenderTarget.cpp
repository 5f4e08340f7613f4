#include "engine/render/RenderTarget.h"

#include <algorithm>
#include <atomic>

namespace engine {

namespace {
// Ids only need to differ for the run, so that a renderer never mistakes a new target for
// a dead one it still holds a texture for.
int NextRenderTargetId() {
    static std::atomic<int> next{1};
    return next++;
}
}  // namespace

RenderTarget::RenderTarget(int widthPixels, int heightPixels, Vec2 viewCenter, Vec2 viewSize,
                           std::size_t maxKeptStamps)
    : id_(NextRenderTargetId()),
      width_(std::max(1, widthPixels)),
      height_(std::max(1, heightPixels)),
      viewCenter_(viewCenter),
      viewSize_(viewSize),
      maxKept_(std::max<std::size_t>(1, maxKeptStamps)) {}

void RenderTarget::Paint(DrawItem stamp) {
    stamps_.push_back(std::move(stamp));
    ++painted_;
    if (stamps_.size() > maxKept_) stamps_.pop_front();
}

void RenderTarget::Clear() {
    stamps_.clear();
    painted_ = 0;
    ++clearGeneration_;
}

Affine2D RenderTarget::ViewToPixels() const {
    const float sx = viewSize_.x != 0 ? width_ / viewSize_.x : 1.0f;
    const float sy = viewSize_.y != 0 ? height_ / viewSize_.y : 1.0f;
    const float left = viewCenter_.x - viewSize_.x / 2;
    const float top = viewCenter_.y + viewSize_.y / 2;
    return {sx, 0, 0, -sy, -left * sx, top * sy};
}

}  // namespace engine
