#pragma once
// One fish of the lake: swims and rests at random, wrapping round at the sides; touched by the
// flying hook it hangs on and struggles (its meter fills, it drags the hook and turns now and
// then); reeled up to the surface it is landed and counted, or, with its meter full, it escapes.
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"

namespace minigames::fishing {

class AIFish : public engine::Component {
  public:
    enum class FishState { wait = 0, move = 1, beHookup = 2, beCatch = 3, runFast = 4 };

    engine::Ref<engine::SkeletonAnimation> fishBone;
    std::string fishName;
    float maxStruggleTime = 3;
    float struggleSpeed = 1;
    float baseWaitTime = 2;
    float baseMoveTime = 5;
    float moveSpeed = 1;
    float beCatchSpeed = 5;
    engine::ObjectHandle objStruggle;
    engine::Ref<engine::SpriteRenderer> struggle;
    float baseTurnDirectionTime = 2;
    engine::Vec2 struggleDirection{};
    float curTurnTime = 0;
    engine::Vec2 fishhookDirection{};
    float curStruggleTime = 0;
    int dt = 1;
    FishState fishState = FishState::wait;

    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnDestroy() override;

    void Init();
    // The flying hook touches this fish, or lands near it: a free fish (resting or swimming)
    // takes the hook and hangs on it. False when the fish is not free or the hook not flying.
    bool TakeHook();
    [[nodiscard]] bool free() const {
        return fishState == FishState::wait || fishState == FishState::move;
    }
    void Move();
    void Wait();
    void BeHookup();
    void RunFast();
    void RecalcStruggleDirection();
    void OnHookupClick(float damage);

  private:
    void UpdateMove();
    void UpdateBeHookup();
    void UpdateBeCatch();
    void UpdateRunFast();
    void RemoveTimers();
    void FaceSwim();
    float struggleBarWidth_ = 0;
};

}  // namespace minigames::fishing
