#pragma once
// Anything whose opacity can be read and written: sprites, interface images and texts, canvas
// groups. Fade tweens and animation poses drive alpha through this interface only, so that a
// fade works the same for a world sprite and a widget.
namespace engine {

class Fadeable {
  public:
    virtual ~Fadeable() = default;
    // Opacity 0 (invisible) .. 1 (opaque).
    [[nodiscard]] virtual float GetAlpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

}  // namespace engine
