#pragma once
// One food of the skewer scene. Thrown in from an edge, it flies in a spinning arc (hover);
// touched by the thrusting skewer it slides onto the skewer's next free slot (waitToBeCatch)
// and rides on it (beCatch). A food that leaves the screen is replaced by a new throw. On the
// grill its roasted overlays darken one step per seasoning stage.
//
// A standing food (`stay`, the first visit's lesson food) is not thrown and is not cleared
// when the skewering ends.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
class Collider2D;
}

namespace stations::skewer {

class Fork;

class Food : public engine::Component {
  public:
    enum class FoodState { hover = 0, waitToBeCatch = 1, beCatch = 2 };
    static constexpr const char* kStateParameter = "state";  // 0 once skewered
    static constexpr float kThrowForce = 100;                // times `velocity`
    static constexpr float kSlideRate = 10;  // per second, the share of the way to the slot
    static constexpr float kOnSlotUnits = 0.1f;

    // Template data.
    engine::Ref<engine::Animator> animator;
    float maxMoveSpeed = 2;
    float rotateSpeed = 100;  // degrees per second
    engine::Ref<engine::Rigidbody2D> rb2d;
    engine::ObjectHandle objFood;  // the look on a skewer
    engine::ObjectHandle objShow;  // the look while flying
    engine::Ref<engine::SpriteRenderer> cookedSpriteUp;
    engine::Ref<engine::SpriteRenderer> cookedSpriteDown;
    std::vector<engine::Ref<engine::SpriteRenderer>> spriteShow, spriteUp, spriteDown;
    bool stay = false;

    engine::Ref<Fork> toFork;
    FoodState foodState = FoodState::hover;
    engine::Vec2 velocity{};
    engine::ObjectHandle objContainer;  // the slot it goes to
    int roastPhase = 0;
    int rotateDt = 1;

    // The throw (or, for a standing food, nothing but the looks).
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnDestroy() override;

    // Caught: shows the skewered look and slides onto `slot`.
    void WaitToBeCatch(engine::GameObject& slot);
    void BeCatch() { foodState = FoodState::beCatch; }
    // The skewering is over: a food still in the air removes itself.
    void Stop();
    // One roasting stage done: the roasted overlays rise to the next step at 1 alpha/s.
    void NextRoastPhase();
    // After `seconds`, one step of that rise towards the overlay alpha of `curPhase`.
    void WaitToRoast(float seconds, int curPhase);

    [[nodiscard]] bool listening() const { return listenerId_ != 0; }
    [[nodiscard]] float roastedAlpha() const;

  private:
    void Throw();
    void Subscribe();
    void Unsubscribe();
    void LeaveScreen();
    void TryCatch(engine::Collider2D& other);
    void TryBrush(engine::Collider2D& other);
    void SetRoastedAlpha(float alpha);
    void UpdateHover();
    void UpdateWaitToBeCatch();

    int listenerId_ = 0;
};

}  // namespace stations::skewer
