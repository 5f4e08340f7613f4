#include "platform/HeadlessPlatform.h"

#include <chrono>

#include "engine/Log.h"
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
    if (!offscreen_) offscreen_ = std::make_unique<OffscreenRenderer>();
    if (!offscreen_->ok()) {
        engine::LogWarning("screenshots are not possible here: " + offscreen_->error());
        offscreen_.reset();
        return false;
    }
    offscreen_->Draw(frame);
    return offscreen_->SavePng(path);
}

}  // namespace platform
