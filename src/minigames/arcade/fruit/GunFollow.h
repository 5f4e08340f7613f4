#pragma once
// The cannon on the rim. While no finger holds it the game stands still and it waits at the
// bottom; grabbed, the game runs, fruits come and it fires, and it follows the finger's angle
// round the rim, always facing the centre. Lost, it stops.
#include "engine/Component.h"
#include "engine/Math.h"

namespace minigames::fruit {

class GunFollow : public engine::Component {
  public:
    enum class GunState { wait = 0, moving = 1, disable = 2 };

    GunState gunState = GunState::wait;
    engine::Vec3 mousePosWorld{};
    bool isAble = true;

    void Update() override;
    void SetAble(bool val) { isAble = val; }
    // The barrel kicks back as a shell leaves it.
    void Recoil();
    // A fruit ran into the cannon: it shakes.
    void Flinch();

    static constexpr float kRecoilUnits = 0.22f;  // how far the barrel kicks back
    static constexpr float kRecoilSeconds = 0.14f;
    static constexpr float kFlinchScale = 0.35f;
    static constexpr float kFlinchSeconds = 0.35f;

    // The cannon's place and angle for a finger at `touchWorld` (centre at the origin).
    static void PlaceOnRim(engine::Transform& gun, engine::Vec2 touchWorld, float radius);

  private:
    void UpdateWait();
    void UpdateMoving();
};

}  // namespace minigames::fruit
