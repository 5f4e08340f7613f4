#pragma once
// What the stuck hand of the crab peeling shows: a tap on the piece being peeled, or else on
// the next piece still on the crab. A tap that peels is progress; a tap on no shell piece is a
// mistake (the hand shows at once). The finger that points at the crab when the station opens
// goes with the first peel or when the stuck hand comes up, so that it never stays over a piece
// already off and two hands never show. When the hand comes up, the station's line is said
// again.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "stations/kitchen/crabpeeling/Crab.h"

namespace stations::crabpeeling {

class CrabGuide : public engine::Component {
  public:
    std::vector<engine::Ref<Crab>> pieces;  // in the order the hand asks for them
    std::string voice;                      // said again when the hand comes up

    void Start() override;
    void Update() override;

  private:
    [[nodiscard]] const Crab* Next() const;

    std::vector<int> lastTouches_;
};

}  // namespace stations::crabpeeling
