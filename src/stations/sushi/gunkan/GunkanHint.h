#pragma once
// The sliding hand that shows the next drag at the gunkan station: the scoop to the tub or to
// the piece, a slice to the piece. It hides while a finger is down and while nothing is to be
// dragged (the scoop at work, a piece on its way to its box). A finger that holds the scoop or
// a slice for a while without bringing it home is shown the way by the stuck hand.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace stations::gunkan {

class GunkanHint : public engine::Component {
  public:
    void Update() override;

  private:
    // The drag due now of a thing at rest (`held` false) or in the finger: from where to
    // where (false when none is).
    [[nodiscard]] static bool DragDue(bool held, engine::Vec2& from, engine::Vec2& to);

    bool shown_ = false;
    engine::Vec2 from_{};
    engine::Vec2 to_{};
};

}  // namespace stations::gunkan
