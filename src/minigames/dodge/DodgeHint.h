#pragma once
// What the dodging game shows a child who does not know what to do: the stuck hand
// (kit::StuckHand, after 2 idle seconds: the levels are short) on the gesture the level wants. In a
// robot or bomb level it drags the ninja away from the nearest enemy; in a target level it taps
// below the ninja, opposite the target to shoot (a beam goes away from the tap); it comes at once
// after a tap above the ninja, which shoots nothing, and stays up while a target warns. Any drag or
// shot is progress; a fall is a mistake, so the hand is there as soon as the level goes on after a
// continue.
#include "engine/Component.h"
#include "engine/Math.h"

namespace minigames::dodge {

class DodgeNinja;

class DodgeHint : public engine::Component {
  public:
    static constexpr float kIdleSeconds = 2.0f;
    static constexpr float kTapDistance = 1.3f;   // from the ninja to the tap it shows
    static constexpr float kDragDistance = 2.5f;  // how far the drag it shows goes
    static constexpr float kLowestTapY = -4.5f;   // the tap stays on the screen

    void Start() override;
    void Update() override;

    // Where a tap shoots a beam from the ninja at `ninja` to `target`: below the ninja,
    // opposite the target.
    [[nodiscard]] static engine::Vec2 TapFor(engine::Vec2 ninja, engine::Vec2 target);

  private:
    void HintShot(const DodgeNinja& ninja);
    void HintDodge(const DodgeNinja& ninja);
    bool wasDead_ = false;
};

}  // namespace minigames::dodge
