#pragma once
// The gunkan station's controller. Three pieces, one after the other: for each, the scoop
// (Scoop) takes topping from the piece's tub and pours it onto the piece twice; then the
// cucumber slices are laid out and two are dragged on (Cucumber); the piece flies into its
// box, shrinking to 0.3 of its size, and the next piece and tub come up. After the third
// piece the station reports done.
//
// toDest is the scoop's progress on the current piece: odd, the scoop must go to the tub;
// even, to the piece; 5, both helpings are on.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/anim/SkeletonAnimation.h"
#include "presentation/drawing/ObjectTemplate.h"
#include "stations/sushi/gunkan/GunkanNames.h"

namespace stations::gunkan {

class Scoop;

class GunkanManager : public engine::Component {
  public:
    static constexpr int kPieces = gunkan::kPieces;
    static constexpr int kSlicesPerPiece = gunkan::kSlicesPerPiece;
    static constexpr float kBoxSpeed = 15;    // world units per second into the box
    static constexpr float kBoxScale = 0.3f;  // the piece's size in its box
    static constexpr int kMovingOrder = 3;    // the piece's draw order on its way

    // The live controller (set when it is created); null when the scene has none.
    static inline engine::Ref<GunkanManager> instance{};
    [[nodiscard]] static GunkanManager* Instance() { return instance.get(); }

    // Scene data.
    std::vector<engine::Ref<engine::SkeletonAnimation>> sauce;  // the tubs, one per piece
    std::vector<engine::Ref<engine::SkeletonAnimation>> sushi;  // the pieces
    std::vector<engine::ObjectHandle> box;                      // where the pieces go
    engine::Ref<Scoop> scoop;
    std::vector<presentation::ObjectTemplate> cucumbers;  // the slices offered per piece
    engine::ObjectHandle cucumbersPos;                    // where they are laid out

    float distance = 0;  // first piece to first box, measured at the start
    float curDistance = 0;
    float scale = 0;
    int doCucumberNum = 0;
    bool nowShouldPlayAnim = false;
    bool isFinishSushi = false;
    int doSushiNum = 0;
    int sushiIndex = 0;
    int toDest = 1;

    void Awake() override { instance = this; }
    void Start() override;
    void Update() override;

    // Listener on the first piece: a slice animation has ended.
    void MoveCucumber(const std::string& clip);
    // The current piece has both helpings: the tub goes, the slices are laid out and the
    // scoop's cycle starts again (for the next piece). The first piece says so aloud.
    void LayOutCucumbers(bool sayIt);

    // The current piece and tub (null once all are done).
    [[nodiscard]] engine::SkeletonAnimation* CurrentPiece() const;
    [[nodiscard]] engine::SkeletonAnimation* CurrentTub() const;
    [[nodiscard]] bool finished() const { return finished_; }

  private:
    void UpdateSliceAnimation();
    void UpdatePieceToBox();
    void NextPiece();
    void ClearEarlierTry();
    bool finished_ = false;
};

}  // namespace stations::gunkan
