#pragma once
// The design view: the logical screen every scene is laid out in, drawn and touched through.
// Landscape is 1920 x 1080 logical pixels, portrait 1080 x 1920. A scene that wants portrait
// asks for it in its builder; every scene load starts in landscape again, so a scene that
// does not ask gets the usual shape. The camera, the interface canvases and the input use the
// current shape; the platform letter-boxes it into its window (the desktop window takes the
// shape, Platform.h) and headless screenshots have it.
#include "engine/Math.h"

namespace engine {

enum class ViewOrientation { landscape, portrait };

class View {
  public:
    static constexpr float kLongPixels = 1920.0f;
    static constexpr float kShortPixels = 1080.0f;

    // The shape of the running engine's view (landscape when no engine runs).
    [[nodiscard]] static ViewOrientation orientation();
    static void SetOrientation(ViewOrientation orientation);

    [[nodiscard]] static Vec2 SizeOf(ViewOrientation orientation) {
        return orientation == ViewOrientation::portrait ? Vec2{kShortPixels, kLongPixels}
                                                        : Vec2{kLongPixels, kShortPixels};
    }
    // Logical pixels of the current view.
    [[nodiscard]] static Vec2 sizePixels() { return SizeOf(orientation()); }
    [[nodiscard]] static float widthPixels() { return sizePixels().x; }
    [[nodiscard]] static float heightPixels() { return sizePixels().y; }
};

}  // namespace engine
