#pragma once
// The desktop window: a resizable 1280 x 720 window showing the 1920 x 1080 design view
// letter-boxed, mouse and touch input, SDL_mixer sound (silent when the machine has none; the
// device is opened once the first frame is on screen).
// A portrait scene (engine/View.h) turns the window into a 9:16 window fitted to the screen,
// as a phone turns; the window takes its old size and place back when a landscape scene comes.
#include <memory>
#include <string>

#include "engine/Platform.h"

namespace platform {

class SdlPlatform final : public engine::Platform {
  public:
    static constexpr int kWindowWidth = 1280;
    static constexpr int kWindowHeight = 720;

    // Null with a one-line `error` when no window can be opened (no display).
    [[nodiscard]] static std::unique_ptr<SdlPlatform> Create(std::string& error);
    ~SdlPlatform() override;

    [[nodiscard]] bool headless() const override { return false; }
    void PollEvents(engine::Input& input, bool& quit) override;
    [[nodiscard]] double NowSeconds() const override;
    void Present(const engine::DrawList& frame) override;
    // Draws `frame` again in the window's renderer and reads it back (window-sized PNG).
    bool Screenshot(const engine::DrawList& frame, const std::string& path) override;
    [[nodiscard]] engine::AudioDevice& audio() override;
    [[nodiscard]] std::size_t textureCount() const override;

  private:
    SdlPlatform();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
