#pragma once
// Owns and advances every tween after the frame's updates and sequences. A tween whose object
// (or faded component) has died is dropped without being touched again.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/EngineSystem.h"
#include "engine/tween/Tweener.h"

namespace engine {

class TweenSystem : public EngineSystem {
  public:
    void PostUpdate() override;

    // Takes ownership; the tween first counts time in the next frame.
    std::shared_ptr<Tweener> Add(std::shared_ptr<Tweener> tween);
    // Stops every tween of `object`; returns how many were stopped.
    int KillTweensOf(const GameObject& object, bool complete);
    [[nodiscard]] bool IsTweening(const GameObject& object) const;
    // Tweens not yet finished (including ones whose object died this frame).
    [[nodiscard]] std::size_t activeCount() const;

  private:
    std::vector<std::shared_ptr<Tweener>> tweens_;
};

}  // namespace engine
