#pragma once
// The bowl of the mixer scene: dragged by the finger; let go it goes back; touching the
// blender it pours its contents in while gliding to its pouring place, then is gone and the
// blender's lid closes.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/Collider2D.h"

namespace stations::mixer {

class MincerBow : public engine::Component {
  public:
    enum class BowState { idle = 0, move = 1, pour = 2, finished = 3 };

    static constexpr float kPourSpeed = 10.0f;  // world units per second to pourPos

    engine::Vec2 pourPos{};
    engine::Ref<engine::SkeletonAnimation> bowBone;  // "Idle", "Pour"
    engine::Vec3 originPos{};
    BowState bowState = BowState::idle;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override { Meet(other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { Meet(other); }

    void Idle();
    void Pour();
    void FinishedAnimation(const std::string& clip);

  private:
    void UpdateIdle();
    void UpdateMove();
    void Meet(engine::Collider2D& other);
    // The middle of the blender's jar, where the bowl pours (world units).
    [[nodiscard]] engine::Vec2 JarPoint() const;
};

}  // namespace stations::mixer
