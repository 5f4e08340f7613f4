#pragma once
// The machine of tests, bots and benchmarks: no window, no sound, wall time from the steady
// clock. A screenshot draws its one frame offscreen (software renderer, no display needed);
// when that cannot be set up it is logged and reported as failed, never a crash.
#include <memory>
#include <string>

#include "engine/Platform.h"
#include "engine/audio/AudioDevice.h"

namespace platform {

class OffscreenRenderer;

class HeadlessPlatform final : public engine::Platform {
  public:
    HeadlessPlatform();
    ~HeadlessPlatform() override;

    [[nodiscard]] bool headless() const override { return true; }
    void PollEvents(engine::Input& /*input*/, bool& /*quit*/) override {}
    [[nodiscard]] double NowSeconds() const override;
    void Present(const engine::DrawList& /*frame*/) override {}
    bool Screenshot(const engine::DrawList& frame, const std::string& path) override;
    [[nodiscard]] engine::AudioDevice& audio() override { return silent_; }

  private:
    engine::SilentAudioDevice silent_;
    std::unique_ptr<OffscreenRenderer> offscreen_;  // made on the first screenshot
    double start_;
};

}  // namespace platform
