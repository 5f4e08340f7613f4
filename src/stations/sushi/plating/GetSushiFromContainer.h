#pragma once
// On each plate piece: takes the next carried piece out of the carried slots and shows it on
// the plate piece (a finished piece of the dish when none is carried, so that the station can
// be played on its own). While the plate piece is held, the carried piece is drawn higher.
//
// The carried piece belongs to the kept slots: should the scene end before the phase flow
// has put it back (a replay from the pause panel), it is put back into its slot first.
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "kit/carried/CarriedPiece.h"
#include "kit/order/DishFacts.h"
#include "save/GameData.h"

namespace stations::plating {

class GetSushiFromContainer : public engine::Component {
  public:
    static constexpr int kRaise = kit::CarriedPiece::kHeldRaise;  // draw orders while held

    engine::ObjectHandle objSushi;  // the carried piece's body
    save::GameData gameData;        // read once, when the plate piece starts
    bool select = false;            // the plate piece is pressed

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void MaxOrder() { ChangeOrder(kRaise); }
    void NormalOrder() { ChangeOrder(-kRaise); }

    // The dish whose pieces are shown ("虾生寿司" when none has been chosen).
    [[nodiscard]] const std::string& dishName() const { return dishName_; }
    // True when the piece came from the carried slots (not a stand-in picture).
    [[nodiscard]] bool carried() const { return static_cast<bool>(holder_); }

  private:
    void TakeCarriedPiece();
    void ShowStandIn();
    void ApplyScale();
    void ChangeOrder(int delta);
    void GiveBackBeforeSceneEnds();

    std::string dishName_;
    kit::DishFacts facts_;         // how the dish's pieces are drawn on the plate
    engine::ObjectHandle holder_;  // the carried slot's piece holder, while it is ours
    engine::ObjectHandle slot_;    // the slot it came from
    int slotIndex_ = -1;
};

}  // namespace stations::plating
