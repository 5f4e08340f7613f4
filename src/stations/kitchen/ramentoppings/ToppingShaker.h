#pragma once
// A shaker of the ramen toppings station (scallion, then corn). Pressed, it follows the
// finger; let go, it goes back towards where it was picked up. Touching the bowl it lands: it
// hangs tilted above the bowl, sways from side to side and sprinkles `wholeTime` handfuls of
// `needNumOnce` bits, one every `createTimeSpan` seconds; after the last it counts as emptied.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Sequence.h"
#include "engine/render/ParticleBurst.h"
#include "presentation/drawing/ObjectTemplate.h"

namespace stations::ramentoppings {

class ToppingShaker : public engine::Component {
  public:
    enum class BottleState { wait = 0, moving = 1, disable = 2 };

    static constexpr engine::Vec3 kOverBowl{-2, 4, 0};  // from the bowl, where it hangs
    static constexpr float kTiltDegrees = 135;
    static constexpr float kSwayToX = 2;  // world x it sways to (and back)
    static constexpr float kSwaySeconds = 0.8f;
    static constexpr float kScatter = 2;  // bits land within +-kScatter of the world origin

    // Scene data.
    engine::Ref<engine::ParticleBurst> ps;  // the falling bits while it sprinkles
    BottleState bottleState = BottleState::wait;
    engine::Vec3 defaultPos{};
    float step = 10;
    int needNumOnce = 4;
    int wholeTime = 3;
    std::vector<presentation::ObjectTemplate> needObjPrefabs;  // entry 0 is never used
    engine::ObjectHandle holder;                               // the bits' parent
    float createTimeSpan = 0.8f;
    engine::SequenceHandle coroutine;
    std::string Voice;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // Lands on the bowl `go`.
    void DropItem(engine::GameObject& go);
    // One handful now, the next after createTimeSpan; empty, the manager hears of it.
    void CreateDecorations();

  private:
    void UpdateWait();
    void UpdateMoving();
    void SetState(BottleState state);
};

}  // namespace stations::ramentoppings
