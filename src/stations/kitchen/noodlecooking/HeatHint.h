#pragma once
// The pointing hand of the heat game: while the fire burns and the heat marker is off the
// target zone without heading into it, a tapping finger shows on the fire button that sends
// it towards the zone ("大火" when the zone lies to its right, "小火" to its left), at once
// after the marker slips off (kShowAfterSeconds, so a marker just passing does not flicker
// it). It goes once the marker is on its way or back on the zone, and while an ingredient
// waits or the pot is cooked. A child who leaves it pointing for kVoiceAfterSeconds hears how
// the heat game goes again (and again every kVoiceRepeatSeconds while it points).
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace stations::noodlecooking {

class HeatHint : public engine::Component {
  public:
    static constexpr float kShowAfterSeconds = 0.4f;
    // The fingertip touches the button's lower rim; the hand hangs below it, off its picture.
    static constexpr engine::Vec2 kFingerOffset{0, -0.9f};
    static constexpr float kVoiceAfterSeconds = 4;
    static constexpr float kVoiceRepeatSeconds = 8;

    // Scene data.
    engine::ObjectHandle objMarker;
    engine::ObjectHandle objZone;
    engine::ObjectHandle objReduce;  // "小火"
    engine::ObjectHandle objAdd;     // "大火"

    void Update() override;

    // The button the hand points at now (null while it is hidden).
    [[nodiscard]] engine::GameObject* pointedButton() const { return pointed_.get(); }

  private:
    // The button that would bring the marker onto the zone now; null when none is needed.
    [[nodiscard]] engine::GameObject* NeededButton() const;
    void Point(engine::GameObject* button);

    float offSeconds_ = 0;  // how long a button has been needed
    float voiceClock_ = 0;  // seconds of pointing towards the next time the line is said
    engine::ObjectHandle pointed_;
};

}  // namespace stations::noodlecooking
