#pragma once
// An ingredient source (the rice tub, the topping plate). A press on it gives one portion,
// which flies to the middle of the board as part of the piece being built.
#include <string>

#include "engine/Component.h"
#include "presentation/drawing/ObjectTemplate.h"
#include "stations/sushi/pinching/PinchingNames.h"

namespace stations::pinching {

class SushiMaker : public engine::Component {
  public:
    // Sources named so say nothing when taken.
    static constexpr const char* kRiceName = PinchingNames::kRicePrefix;

    presentation::ObjectTemplate prefSushi;  // the portion (carries Sushi)
    bool isDestroy = false;                  // gone after giving one portion
    std::string Voice;                       // said when the source first shows, if set

    void Start() override;
    void Update() override;

    // Gives the portion (what a press on the source does).
    void Take();
};

}  // namespace stations::pinching
