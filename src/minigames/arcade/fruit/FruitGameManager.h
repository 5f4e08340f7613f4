#pragma once
// The fruit-shooting game's controller: counts the hits against the level's target, wins (the
// next level stored, one gold coin, the success panel) or loses (a fruit reached the rim), and
// runs the cannon's fire: a shell every quarter second of game time while the game runs.
#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/Sequence.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/arcade/fruit/FruitNames.h"

namespace minigames::fruit {

class FruitGameManager : public core::SceneRole<FruitGameManager> {
  public:
    int fruitTargetNumber = 3;
    int difficulty = 0;
    engine::Ref<engine::SpriteRenderer> difficultyText;
    engine::Ref<engine::SpriteRenderer> shootNumNowText;
    engine::Ref<engine::SpriteRenderer> TargetNumText;
    int shootNumNow = 0;
    engine::ObjectHandle bulletHolder;
    engine::ObjectHandle gun;
    engine::ObjectHandle bornPosObj;
    engine::ObjectHandle circleObj;
    engine::ObjectHandle replayUI;
    bool isDead = false;
    bool gunIsMoving = false;
    bool isFinished = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    void DoFire();
    void StopFire();
    void RecordPlayTimes();

    // The hits needed at `difficulty` (3, 5, 7, ... up to the hardest level).
    [[nodiscard]] static int TargetFor(int difficulty) { return RulesLevel(difficulty) * 2 + 3; }
    // The juice splash where a shell hit a fruit.
    void SpawnHitEffect(engine::Vec2 at);
    // The rim's radius now.
    [[nodiscard]] float Radius() const;

  private:
    void Fire();
    void SpawnBullet();
    void SpawnEffect(const char* name, engine::Vec2 at, const char* glyph, int count, float speed);
    engine::SequenceHandle coroutine;
};

}  // namespace minigames::fruit
