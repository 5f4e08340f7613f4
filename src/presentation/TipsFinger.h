#pragma once
// The tapping finger of the tutorials: shown at a world point, tapping until closed.
#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "presentation/PointerAnimation.h"

namespace presentation {

class TipsFinger : public core::SceneRole<TipsFinger> {
  public:
    // The finger picture with its "click" motion (a child object).
    engine::Ref<PointerAnimation> boneFinger;

    // Moves the finger to (pos.x, pos.y, 0), shows it and taps for ever. Showing it again
    // while it is shown only moves it.
    void Show(engine::Vec2 pos);
    void Show(engine::Vec3 pos) { Show(pos.xy()); }
    // Stops and hides the finger; nothing when it is hidden.
    void Close();
    [[nodiscard]] bool isShown() const;

    // The scene's finger with its picture, made (hidden) when the scene has none.
    // Kept as the scene's instance however it was made, so that exists() and the closing
    // calls see it (made by Create() alone, the first-run finger was never closed).
    void Awake() override { RegisterInstance(); }
    static TipsFinger& Create();

  private:
    void EnsureGraphics();
};

}  // namespace presentation
