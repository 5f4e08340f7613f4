#pragma once
// The tower builder (on "BG"): lays floor pieces ahead of the runner a few at a time (a random
// ordinary floor, never the same kind twice running; a safe floor every tenth; rare specials
// in the harder levels), adds decorations and pickups, removes floors far below the runner,
// places the finish once the building point passes the goal height, and tears the tower down
// and builds it again round the runner after a teleport or a revive. Its children are exactly
// the laid pieces (and the finish), lowest first; never more than kMaxPieces.
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace minigames::tower {

class TowerBuilder : public core::SceneRole<TowerBuilder> {
  public:
    int _bglength = 30;                   // pieces laid by the first build; 30 for every rebuild
    float _bgY = 0, _bgX = 0;             // building point, builder-local
    int _ran = 0;                         // kind of the next piece
    bool _fault = false;                  // specials may appear
    int _hith = 0;                        // pieces laid since the last (re)build
    std::vector<std::string> _decorates;  // decoration pictures (emoji)
    engine::ObjectHandle _child;          // floor remembered for removal
    float _endY = 50;                     // the finish goes in once the building point passes it
    bool _isEnd = false;
    bool _propbool = false;                             // pickups may appear
    engine::Color tint = engine::Color::Hex(0xFF8A65);  // the floors' colour
    float removeBelow = 20;                             // floors this far below the runner go

    void Awake() override { RegisterInstance(); }
    void Start() override;

    void StartAddLength(float x, float y, int safety);
    // One piece; `b` is true for a piece asked for by a jump, runnerY the runner's height.
    void AddLength(bool b, float runnerY);
    void RebuildAfterTeleport(engine::Vec3 runnerpos, int x);
    void DesChild();
    void Prop();
    void SetFault(bool fault) { _fault = _propbool = fault; }
    void SetEnd(float endY) { _endY = endY; }

    // The laid pieces (and the finish), lowest first, without those already going.
    [[nodiscard]] std::vector<engine::GameObject*> Pieces() const;
    // Pickups scattered on the tower that are still there.
    [[nodiscard]] std::size_t propCount();

  private:
    void RemoveFarProps(float belowY);
    bool started_ = false;
    std::vector<engine::ObjectHandle> props_;
};

}  // namespace minigames::tower
