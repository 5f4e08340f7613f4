#pragma once
// The plating station's controller: shows the two drag hints, counts the pieces and
// decorations laid on the plate, and reports the station done once all three pieces and both
// decorations are in place, whichever group is finished last.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "presentation/TipsDirection.h"
#include "stations/sushi/plating/PlatingNames.h"

namespace stations::plating {

class PlatingManager : public engine::Component {
  public:
    static constexpr int kPieces = PlatingNames::kPieces;
    static constexpr int kFlowers = PlatingNames::kDecorations;

    // The live controller (set when it is created); null when the scene has none.
    static inline engine::Ref<PlatingManager> instance{};
    [[nodiscard]] static PlatingManager* Instance() { return instance.get(); }

    int orderInLayer = 4;  // highest draw order handed to a dragged decoration so far
    engine::Ref<presentation::TipsDirection> tipsFinger1;  // from a piece to its place
    engine::Ref<presentation::TipsDirection> tipsFinger2;  // from a decoration to its place
    engine::ObjectHandle objSushi;
    engine::ObjectHandle objSushiDest;
    engine::ObjectHandle objFlower;
    engine::ObjectHandle objFlowerDest;
    int curSushi = 0;
    int curFlower = 0;

    void Awake() override { instance = this; }
    void Start() override;

    void FinishedSushi();
    void FinishedFlower();

    [[nodiscard]] bool finished() const { return finished_; }

  private:
    void Complete();
    bool finished_ = false;
};

}  // namespace stations::plating
