/*
 * Measures time from the moment of construction and saves single frames as PNG files through an
 * offscreen renderer that is made on demand and kept for the next screenshot.
 */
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

HeadlessPlatform::HeadlessPlatform() : start_(SteadySeconds()) {}

HeadlessPlatform::~HeadlessPlatform() = default;

double HeadlessPlatform::NowSeconds() const {
    return SteadySeconds() - start_;
}

bool HeadlessPlatform::Screenshot(const engine::DrawList& frame, const std::string& path) {
    // The picture has the frame's shape: 1280 x 720, or 720 x 1280 for a portrait view.
    const bool portrait = frame.viewPixels.y > frame.viewPixels.x;
    // The constants describe the landscape picture, so a portrait one swaps them. A square view
    // counts as landscape.
    const int w = portrait ? OffscreenRenderer::kHeight : OffscreenRenderer::kWidth;
    const int h = portrait ? OffscreenRenderer::kWidth : OffscreenRenderer::kHeight;
    // The kept renderer has a fixed size, so a frame of the other shape needs a new one.
    if (offscreen_ && (offscreen_->width() != w || offscreen_->height() != h)) offscreen_.reset();
    if (!offscreen_) offscreen_ = std::make_unique<OffscreenRenderer>(w, h);
    if (!offscreen_->ok()) {
        engine::LogWarning("screenshots are not possible here: " + offscreen_->error());
        // Dropped, so that the next call tries again from scratch.
        offscreen_.reset();
        return false;
    }
    offscreen_->Draw(frame);
    return offscreen_->SavePng(path);
}

}  // namespace platform
