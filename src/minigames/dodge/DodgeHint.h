#pragma once
// What the dodging game shows a child who does not know what to do: the stuck hand
// (kit::StuckHand) on the gesture the level wants. In a robot or bomb level, when something
// comes at the ninja standing there, it drags the ninja at once to where the look ahead
// (DodgePlanner) finds it safe; in a target level it taps below the ninja, opposite the target
// to shoot (a beam goes away from the tap), after 2 idle seconds, at once after a tap above the
// ninja, which shoots nothing, and for as long as a target warns. On the level panel it taps
// the newest level a win opened (the first one on a fresh start) after the idle seconds. Any drag
// or shot is progress; a fall is a mistake, so the hand is there as soon as the level goes on
// again.
#include "engine/Component.h"
#include "engine/Math.h"
#include "minigames/dodge/DodgePlanner.h"

namespace minigames::dodge {

class DodgeNinja;

class DodgeHint : public engine::Component {
  public:
    static constexpr float kIdleSeconds = 2.0f;
    static constexpr float kTapDistance = 1.3f;  // from the ninja to the tap it shows
    static constexpr float kLowestTapY = -4.5f;  // the tap stays on the screen

    void Start() override;
    void Update() override;

    // Where a tap shoots a beam from the ninja at `ninja` to `target`: below the ninja,
    // opposite the target.
    [[nodiscard]] static engine::Vec2 TapFor(engine::Vec2 ninja, engine::Vec2 target);

    // A child's finger is slower than the bot's: seconds per unit of the way out.
    static constexpr float kChildSecondsPerUnit = 0.3f;
    // A way out shorter than this is no way out: the ninja stays.
    static constexpr float kStayUnits = 0.5f;

  private:
    // On the level panel: a tap on the level to play next. False when the panel is not up.
    bool HintLevelButton();
    void HintShot(const DodgeNinja& ninja);
    void HintDodge(const DodgeNinja& ninja);
    DodgePlanner planner_;
    bool wasDead_ = false;
};

}  // namespace minigames::dodge
