#include "platform/HeadlessPlatform.h"

#include <chrono>

#include "engine/Log.h"
#include "engine/render/DrawList.h"
#include "platform/OffscreenRenderer.h"

namespace platform {

namespace {
double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

HeadlessPlatform::HeadlessPlatform(int drawEveryFrames)
    : drawEveryFrames_(drawEveryFrames), start_(SteadySeconds()) {}

HeadlessPlatform::~HeadlessPlatform() = default;

double HeadlessPlatform::NowSeconds() const {
    return SteadySeconds() - start_;
}

bool HeadlessPlatform::drawsFrame(std::uint64_t frameCount) const {
    return drawEveryFrames_ > 0 && !offscreenFailed_ &&
           frameCount % static_cast<std::uint64_t>(drawEveryFrames_) == 0;
}

OffscreenRenderer* HeadlessPlatform::Offscreen(const engine::DrawList& frame) {
    // The picture has the frame's shape: 1280 x 720, or 720 x 1280 for a portrait view.
    const bool portrait = frame.viewPixels.y > frame.viewPixels.x;
    const int w = portrait ? OffscreenRenderer::kHeight : OffscreenRenderer::kWidth;
    const int h = portrait ? OffscreenRenderer::kWidth : OffscreenRenderer::kHeight;
    if (offscreen_ && (offscreen_->width() != w || offscreen_->height() != h)) offscreen_.reset();
    if (!offscreen_) offscreen_ = std::make_unique<OffscreenRenderer>(w, h);
    if (!offscreen_->ok()) {
        engine::LogWarning("cannot draw offscreen here: " + offscreen_->error());
        offscreen_.reset();
        return nullptr;
    }
    return offscreen_.get();
}

void HeadlessPlatform::Present(const engine::DrawList& frame) {
    if (OffscreenRenderer* r = Offscreen(frame))
        r->Draw(frame);
    else
        offscreenFailed_ = true;  // asked once, warned once
}

bool HeadlessPlatform::Screenshot(const engine::DrawList& frame, const std::string& path) {
    OffscreenRenderer* r = Offscreen(frame);
    if (!r) return false;
    r->Draw(frame);
    return r->SavePng(path);
}

std::size_t HeadlessPlatform::textureCount() const {
    return offscreen_ ? offscreen_->textureCount() : 0;
}

}  // namespace platform
