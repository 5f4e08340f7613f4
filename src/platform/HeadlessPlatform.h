#pragma once
// The machine of tests, bots and benchmarks: no window, no sound, wall time from the steady
// clock. A screenshot draws its one frame offscreen (software renderer, no display needed);
// when that cannot be set up it is logged and reported as failed, never a crash. Asked to,
// it also draws every n-th frame offscreen, as a window would draw it (for soaks).
#include <memory>
#include <string>

#include "engine/Platform.h"
#include "engine/audio/AudioDevice.h"

namespace platform {

class OffscreenRenderer;

class HeadlessPlatform final : public engine::Platform {
  public:
    // `drawEveryFrames` > 0: frames 0, n, 2n ... are drawn offscreen.
    explicit HeadlessPlatform(int drawEveryFrames = 0);
    ~HeadlessPlatform() override;

    [[nodiscard]] bool headless() const override { return true; }
    void PollEvents(engine::Input& /*input*/, bool& /*quit*/) override {}
    [[nodiscard]] double NowSeconds() const override;
    [[nodiscard]] bool drawsFrame(std::uint64_t frameCount) const override;
    void Present(const engine::DrawList& frame) override;
    bool Screenshot(const engine::DrawList& frame, const std::string& path) override;
    [[nodiscard]] engine::AudioDevice& audio() override { return silent_; }
    [[nodiscard]] std::size_t textureCount() const override;

  private:
    // The offscreen picture in the frame's shape; null (logged) when it cannot be made.
    OffscreenRenderer* Offscreen(const engine::DrawList& frame);

    engine::SilentAudioDevice silent_;
    std::unique_ptr<OffscreenRenderer> offscreen_;  // made on first use
    int drawEveryFrames_;
    bool offscreenFailed_ = false;
    double start_;
};

}  // namespace platform
