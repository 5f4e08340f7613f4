#pragma once
// Draws frames into a picture in memory with SDL's software renderer and the same drawing
// code as the window, for headless screenshots and benchmarks. Needs no display and no SDL
// video driver.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class DrawList;
}

namespace platform {

class OffscreenRenderer {
  public:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;

    explicit OffscreenRenderer(int widthPixels = kWidth, int heightPixels = kHeight);
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;
    ~OffscreenRenderer();

    // False when SDL or the font library could not be set up; error() says why.
    [[nodiscard]] bool ok() const;
    [[nodiscard]] const std::string& error() const;

    void Draw(const engine::DrawList& frame);
    bool SavePng(const std::string& path) const;
    // 0xAARRGGBB of a pixel of the last frame drawn.
    [[nodiscard]] std::uint32_t PixelAt(int x, int y) const;
    [[nodiscard]] int width() const;
    [[nodiscard]] std::size_t textureCount() const;
    [[nodiscard]] int height() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
