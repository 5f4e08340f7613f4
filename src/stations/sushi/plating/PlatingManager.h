#pragma once
// The plating station's controller: shows the two drag hints, counts the pieces and
// decorations laid on the plate, and reports the station done once all three pieces and both
// decorations are in place, whichever group is finished last. Each hint slides from the first
// piece (decoration) still to be placed to a free place for it, and moves on as soon as one
// has taken its place, so that it never points at a filled place.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "presentation/TipsDirection.h"
#include "stations/sushi/plating/PlatingNames.h"
#include "stations/sushi/plating/SushiAttribute.h"
#include "stations/sushi/plating/SushiDecorationAttribute.h"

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
    // The start and end of each hint now (moved on as things are placed).
    engine::ObjectHandle objSushi;
    engine::ObjectHandle objSushiDest;
    engine::ObjectHandle objFlower;
    engine::ObjectHandle objFlowerDest;
    // Scene data: every plate piece and every place for one, in the order the hints take them,
    // and every decoration (its place is the object its `collider` names).
    std::vector<engine::Ref<SushiAttribute>> pieces;
    std::vector<engine::ObjectHandle> places;
    std::vector<engine::Ref<SushiDecorationAttribute>> flowers;
    int curSushi = 0;
    int curFlower = 0;

    void Awake() override { instance = this; }
    void Start() override;
    void Update() override;

    void FinishedSushi();
    void FinishedFlower();

    [[nodiscard]] bool finished() const { return finished_; }

  private:
    void Complete();
    // Points both hints at what is to be placed next (the scene's first pair before that).
    void AimHints();
    bool finished_ = false;
};

}  // namespace stations::plating
