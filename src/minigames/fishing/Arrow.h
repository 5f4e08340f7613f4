#pragma once
// The aim indicator under the rod: swings between pointing left and pointing right until the
// player presses; holding charges the throw (longer holds throw farther, up to maxWaitTime),
// shown by two aim lines and the power bar; releasing throws the hook at the charge point.
#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace minigames::fishing {

class Arrow : public core::SceneRole<Arrow> {
  public:
    enum class ArrowState { charge = 0, shoot = 1, hover = 2 };

    engine::Ref<engine::LineRenderer> line1;
    engine::Ref<engine::LineRenderer> line2;
    engine::Ref<engine::SpriteRenderer> powerBar;  // filled from the left by the charge
    float shootSpeed = 1;
    float rotateSpeed = 1;
    float startAngle = -90;
    float maxWaitTime = 2;
    int dt = -1;
    float curAngle = -90;
    float waitTime = 0;
    engine::Vec2 curDirection{};
    ArrowState arrowState = ArrowState::hover;

    void Awake() override { RegisterInstance(); }
    void Start() override;
    void Update() override;

    void Init();
    void OnCharge();
    void OnShoot();
    // Where a release now would throw the hook.
    [[nodiscard]] engine::Vec2 ChargePoint() const;

  private:
    float powerBarWidth_ = 0;
};

}  // namespace minigames::fishing
