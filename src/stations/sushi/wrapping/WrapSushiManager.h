#pragma once
// The wrapping station's controller: one piece at a time, each put under its tray slot when
// it is made (it stands where the template places it until it is wrapped and glides in);
// after the last slot's piece has arrived the station reports done.
#include <vector>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "presentation/drawing/ObjectTemplate.h"

namespace stations::wrapping {

class WrapSushiManager : public core::SceneRole<WrapSushiManager> {
  public:
    presentation::ObjectTemplate prefSushi;           // a new piece (carries WrapSushi)
    std::vector<engine::ObjectHandle> objContainers;  // the tray slots, one per piece
    int curPhase = 0;                                 // the piece being wrapped

    void Awake() override { RegisterInstance(); }
    void Start() override;

    // Makes the piece of curPhase under its slot.
    void CreateSushi();
    // The current piece is in its slot: the next one, or the end of the station.
    void NextPhase();
    // The slot of the current piece; null past the last.
    [[nodiscard]] engine::GameObject* GetCurPhaseContainer() const;
    // The piece being wrapped (null between pieces and after the last).
    [[nodiscard]] engine::GameObject* currentPiece() const { return current_.get(); }

    [[nodiscard]] bool finished() const { return finished_; }

  private:
    engine::ObjectHandle current_;
    bool finished_ = false;
};

}  // namespace stations::wrapping
