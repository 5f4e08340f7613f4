#pragma once
// The spotlight of the tutorials: darkens the screen except a round spot on one point.
#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "presentation/SpotlightOverlay.h"

namespace presentation {

class LightPos : public core::SceneRole<LightPos> {
  public:
    engine::Ref<SpotlightOverlay> spriteRenderer;

    // Shows the overlay with the spot on (pos.x, pos.y).
    void Show(engine::Vec2 pos);
    void Show(engine::Vec3 pos) { Show(pos.xy()); }
    void Close();
    [[nodiscard]] bool isShown() const;

    // The overlay is drawn by this object; it starts hidden with the spot off screen.
    void Awake() override;

    // The scene's spotlight, made (hidden) when the scene has none.
    static LightPos& Create();
};

}  // namespace presentation
