#pragma once
// One customer walking past the shop on the title scene. Tapped, it walks to the shop door,
// turns its back, walks in and the restaurant opens with it as the guest.
//
// Object layout (see WalkerTemplates): this component on the walker's root, whose x scale is
// its facing (+1 walks towards -x, -1 towards +x); children: the side view (`animation`), the
// back view (`roleWalkBack`, hidden until the door) and `objTouch` with the polygon touch area.
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/anim/SkeletonAnimation.h"

namespace hub {

class CustomerAnimation : public engine::Component {
  public:
    enum class CustomerState { walk = 0, goTOMiddle = 1, wait = 2 };

    static constexpr const char* kWalkClip = "Walk";
    static constexpr float kDoorSpeed = 6;         // world units per second, on the way in
    static constexpr float kBackViewRise = 2;      // the back view stands on the door step
    static constexpr float kTapLagSeconds = 0.5f;  // how far behind a walker a press still picks it

    engine::ObjectHandle objTouch;
    std::string roleName;
    engine::Ref<engine::SkeletonAnimation> animation;     // side view
    engine::Ref<engine::SkeletonAnimation> roleWalkBack;  // back view
    float speed = 3;                                      // world units per second
    engine::Vec3 middlePos{0, -5, 0};                     // in front of the shop door
    CustomerState customerState = CustomerState::walk;
    // A walker heading away from the street's centre is removed beyond this |x| (world units):
    // well out of view, so nobody sees it vanish.
    float removeBeyondX = 13;

    void Start() override;
    void Update() override;

    // Listener of the back view's events: `type` "complete" with the finished clip's name.
    void FinishedAnimation(const std::string& type, const std::string& animationName);

  private:
    void UpdateWalk();
    void UpdateGoToMiddle();
    void EnterShop();
    [[nodiscard]] bool IsTouched() const;
    [[nodiscard]] bool TouchedWhereItWas(engine::Vec2 point) const;
    [[nodiscard]] bool WalkedOutOfView() const;
};

}  // namespace hub
