#pragma once
// The gesture pointer of the tutorials: a two-way or turning arrow, a hand pointing one way,
// or a hand sliding from one point to another over and over.
#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "presentation/PointerAnimation.h"
#include "presentation/TipsDirectionType.h"
#include "presentation/drawing/ArrowShapes.h"

namespace presentation {

class TipsDirection : public core::SceneRole<TipsDirection> {
  public:
    static constexpr float kSlideSpeed = 5.0f;  // world units per second
    // Plays of the arrows' clips; 0 = for ever.
    static constexpr int kArrowPlayCount = 0;

    engine::Ref<PointerAnimation> boneTips;  // the arrows ("upNdown", "Clockwise")
    engine::Ref<PointerAnimation> animator;  // the hand and its own "nudge"
    TipsDirectionType type = TipsDirectionType::down;
    engine::Vec2 startPos{};
    engine::Vec2 endPos{};

    // The sliding hand from pos1 to pos2.
    void Show(engine::Vec2 pos1, engine::Vec2 pos2);
    // A gesture at (pos.x, pos.y, 0); `free` does nothing.
    void Show(engine::Vec2 pos, TipsDirectionType gesture);
    void Show(float x, float y, TipsDirectionType gesture) { Show(engine::Vec2{x, y}, gesture); }
    // Hides arrows and hand; nothing when hidden.
    void Close();

    [[nodiscard]] bool arrowsShown() const;
    [[nodiscard]] bool handShown() const;

    // The scene's pointer with its pictures, made (hidden) when the scene has none.
    // Kept as the scene's instance however it was made, so that exists() and the closing
    // calls see it (made by Create() alone, the first-run finger was never closed).
    void Awake() override { RegisterInstance(); }
    static TipsDirection& Create();

    void Update() override;

  private:
    void EnsureGraphics();
    void ShowArrows(const char* clip, arrows::Arrow arrow);
    void ShowHand(bool turnedHalfRound);
    void HideArrows();
};

}  // namespace presentation
