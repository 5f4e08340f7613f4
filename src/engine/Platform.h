#pragma once
// What the engine needs from the machine it runs on. The SDL2 window, the offscreen renderer
// and the headless stand-in implement it (src/platform/); the engine never talks to SDL.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Input;
class DrawList;
class AudioDevice;

class Platform {
  public:
    virtual ~Platform() = default;
    [[nodiscard]] virtual bool headless() const = 0;
    // Feeds device events into the input queue; sets `quit` when the window is closed.
    virtual void PollEvents(Input& input, bool& quit) = 0;
    // Seconds of wall-clock time since some fixed point.
    [[nodiscard]] virtual double NowSeconds() const = 0;
    // Whether frame number `frameCount` is drawn and presented: every frame of a window; for a
    // headless run only when it asks (a soak that exercises the drawing caches offscreen).
    [[nodiscard]] virtual bool drawsFrame(std::uint64_t /*frameCount*/) const {
        return !headless();
    }
    // Draws a frame that drawsFrame() asked for.
    virtual void Present(const DrawList& frame) = 0;
    // Writes a PNG of `frame` (drawing it offscreen when there is no window).
    virtual bool Screenshot(const DrawList& frame, const std::string& path) = 0;
    // The audio device; never null (headless runs get a silent one).
    [[nodiscard]] virtual AudioDevice& audio() = 0;
    // Textures held for drawing (cached glyphs and texts, render targets), for soak reports.
    [[nodiscard]] virtual std::size_t textureCount() const { return 0; }
};

}  // namespace engine
