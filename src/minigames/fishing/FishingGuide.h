#pragma once
// The fishing game's hand when a child is stuck: while the rod waits for a throw and nothing
// has been tried for a few seconds, the shared stuck hand presses on the lake and the throw's
// line ("hold, then let go") is said again. Reeling has its own tapping finger, the first-run
// tutorial its own; while either is up, or the hook is out, nothing is awaited.
#include "engine/Component.h"

namespace minigames::fishing {

class FishingGuide : public engine::Component {
  public:
    void Start() override;
    void Update() override;
};

}  // namespace minigames::fishing
