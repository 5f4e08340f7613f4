#pragma once
// The orthographic camera. Its size is half the view height in world units; the landscape design
// view is 19.2 x 10.8 world units (size 5.4) shown as 1920 x 1080 logical pixels, letter-boxed
// into the window by the platform; a portrait scene (View.h) sees 1080 x 1920 pixels and sets
// its own size. Screen points are logical pixels, origin top left, y down.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Camera : public Component {
  public:
    static constexpr float kDefaultSize = 5.4f;

    float orthographicSize = kDefaultSize;
    Color backgroundColor = Color::Hex(0xFFF4E0);
    int depth = 0;  // higher cameras draw later

    // The camera the scene is seen through: tagged "MainCamera", or the first active camera.
    [[nodiscard]] static Camera* main();

    void Awake() override;

    [[nodiscard]] Vec2 ScreenToWorld(Vec2 screenPixels) const;
    [[nodiscard]] Vec2 WorldToScreen(Vec2 world) const;
    // World units per logical pixel.
    [[nodiscard]] float unitsPerPixel() const;
    [[nodiscard]] float halfWidth() const;  // world units
    [[nodiscard]] float halfHeight() const { return orthographicSize; }
};

// The scene's main camera: an object "Main Camera" tagged "MainCamera" at z = `z` (in front of
// the scene's pictures), clearing to `background`.
Camera& CreateMainCamera(Color background, float z = -10);

}  // namespace engine
