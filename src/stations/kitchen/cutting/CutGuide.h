#pragma once
// What the stuck hand of the cutting station shows. A sawing or turning cut has only arrows
// beside the knife: a child who does not take the knife for a while, or presses beside it, is
// shown the drag on the knife (sawing along the stroke; turning out to the left and down). A
// one-way stroke already has its hand sliding the way to drag (CutPointer), so the stuck hand
// waits there. Travel that counts is progress.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "stations/kitchen/cutting/CutFood.h"

namespace stations::cutting {

class CutGuide : public engine::Component {
  public:
    // A sawing drag covers this share of the knife's range from home.
    static constexpr float kSawShare = 0.8f;
    // A turning cut's drag: out this far to the left of home and this far down.
    static constexpr engine::Vec2 kTurnBy{-2.0f, -1.6f};

    void Update() override;

  private:
    engine::Ref<CutFood> food_;
    int phase_ = -1;
    float cutLength_ = 0;
};

}  // namespace stations::cutting
