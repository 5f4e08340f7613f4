#pragma once
// The rod, the hook and the line. A throw flies the hook along a precomputed ballistic path to
// the charge point, drawing the line behind it; a fish touched in flight hangs at the hook and
// each tap reels it one step nearer; a missed throw, an escaped or a landed fish sends the empty
// hook back to the rod tip, after which the player may throw again.
#include <vector>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/render/LineRenderer.h"

namespace minigames::fishing {

class Fishing : public core::SceneRole<Fishing> {
  public:
    enum class FishingState { wait = 0, shoot = 1, suspend = 2, hookup = 3 };

    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::ObjectHandle objFishhook;
    engine::ObjectHandle objFishHandler;
    float gravityScale = 1;
    int pointCount = 100;
    float friction = 10;
    float backSpeed = 1;
    float hookForce = 1;
    // A throw that ends this near a free fish (world units, from the fish's middle) hooks it,
    // so a small child's throw need not touch the fish on its way.
    float nearHookRadius = 0;
    // A tap's reel runs at this speed (units per second) rather than in one jump, so that a
    // long reel cannot carry the fish past the water line unseen, and it stops at the rod tip.
    float reelSpeed = 12;
    engine::ObjectHandle objHookup;
    float moveTime = 3;
    int curIndex = 0;
    float maxWaitTime = 0;
    float waitTime = 0;
    std::vector<engine::Vec3> points;
    engine::Vec3 originPos{};
    engine::Vec2 velocity{};
    FishingState fishingState = FishingState::wait;

    void Awake() override { RegisterInstance(); }
    void Start() override { Init(); }
    void FixedUpdate() override;

    void Init();
    void Shoot(float pos_x, float pos_y);
    [[nodiscard]] bool IsShoot() const { return fishingState == FishingState::shoot; }
    void Hookup(engine::GameObject& obj);
    void Suspend();
    void Turn(int dt);
    void OnHookupClick();
    [[nodiscard]] engine::Vec2 GetFishhookOriginPos() const { return originPos.xy(); }
    [[nodiscard]] engine::Vec2 GetFishhookDirection() const;
    // The hook's world position now.
    [[nodiscard]] engine::Vec3 HookPosition() const;
    void MoveHook(engine::Vec3 world);

  private:
    // At the end of a throw: the free fish nearest the hook within nearHookRadius takes it.
    bool HookNearest();
    void ShowLineTo(int count);
    void LineFromTip();
    void Reel(float step);
    float reelLeft_ = 0;  // of the taps so far, the distance still to be reeled in
};

}  // namespace minigames::fishing
