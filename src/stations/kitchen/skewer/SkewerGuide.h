#pragma once
// What the stuck hand of the skewer scene shows. Skewering: a tap just below a food flying
// near the middle (the stick jumps to the finger's x), following it; a food caught is progress,
// a thrust that catches nothing a mistake. Roasting: a drag from the stage's brush to the next
// piece it has not seasoned (soy) or to the next skewer it has not sprinkled (salt, pepper);
// nothing while the child holds the brush or a shaker sprinkles; a new layer is progress, a
// brush let go with nothing seasoned a mistake. Each stage starts with its hand up, as its hint
// does.
#include <cstddef>

#include "engine/Component.h"
#include "engine/Math.h"
#include "stations/kitchen/skewer/Fork.h"
#include "stations/kitchen/skewer/SeasonBrush.h"

namespace stations::skewer {

class SkewerGuide : public engine::Component {
  public:
    // How far below the food the tap is shown (world units).
    static constexpr float kTapBelowFood = 1.3f;

    void Update() override;

  private:
    void GuideSkewering();
    void GuideRoasting(int stage);
    [[nodiscard]] static std::size_t Caught();
    [[nodiscard]] static std::size_t Layers();

    std::size_t caught_ = 0;
    std::size_t caughtAtThrust_ = 0;
    Fork::ForkState lastForkState_ = Fork::ForkState::follow;
    std::size_t layers_ = 0;
    std::size_t layersAtPress_ = 0;
    bool held_ = false;
    int stage_ = 0;
};

}  // namespace stations::skewer
