/*
 * Runs a round from the stored level to its result. Awake loads the level, Start places the cannon
 * by it, and Update compares the hits and the isDead flag, both written by the fruits, with the
 * level's target until isFinished is set. Firing is a separate chain of timed steps that DoFire
 * starts and that StopFire or the end of the round breaks. Ending a round stops the game clock, so
 * whatever must still play afterwards runs on real time.
 */
#include "minigames/arcade/fruit/FruitGameManager.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleBurst.h"
#include "kit/MiniGame.h"
#include "kit/order/GoldManager.h"
#include "kit/results/ArcadeResultPanel.h"
#include "minigames/arcade/fruit/Bullet.h"
#include "minigames/arcade/fruit/CircleAttribute.h"
#include "minigames/arcade/fruit/FruitNames.h"
#include "minigames/arcade/fruit/GunFollow.h"
#include "presentation/SceneLoader.h"
#include "presentation/ShownObjects.h"
#include "save/PreferenceKeys.h"

namespace minigames::fruit {

namespace {

void SetNumber(const engine::Ref<engine::SpriteRenderer>& label, int value) {
    if (engine::SpriteRenderer* text = label.get()) text->SetText(std::to_string(value));
}

}  // namespace

// The level has to be loaded here, before Start, because Start asks Radius for the cannon's place
// and Radius depends on the level.
void FruitGameManager::Awake() {
    RegisterInstance();
    difficulty = save::GetIntPref(kDifficultyKey, 0);
}

void FruitGameManager::Start() {
    presentation::SetShown(replayUI, false);
    engine::Log("消灭水果游玩次数为" + std::to_string(kit::MiniGame::Instance().PlayCount()));
    if (engine::GameObject* g = gun.get()) g->transform().SetPosition({0, -Radius(), 0});
}

// Hands the current level to the rim before reading its radius, so a caller gets the size for this
// level even if the rim was not updated yet. Without a rim object or its component the answer is
// half of 8.6, which is 4.3.
float FruitGameManager::Radius() const {
    engine::GameObject* circle = circleObj.get();
    CircleAttribute* rim = circle ? circle->GetComponent<CircleAttribute>() : nullptr;
    if (!rim) return kCircleWidth * 0.5f;
    rim->SetCircle(difficulty);
    return rim->ShowCircleRadius();
}

void FruitGameManager::Update() {
    (void)Radius();  // the rim follows the level every frame
    if (isFinished) return;
    fruitTargetNumber = TargetFor(difficulty);
    // The labels are written before the result is checked, so the winning hit still shows: at
    // level 0 they stay at 3 hits of 3, although shootNumNow is set back to 0 below and the level
    // has moved on.
    SetNumber(shootNumNowText, shootNumNow);
    SetNumber(TargetNumText, fruitTargetNumber);
    SetNumber(difficultyText, difficulty);

    engine::Clock& clock = engine::Engine::Get().clock();
    if (shootNumNow >= fruitTargetNumber) {
        difficulty = save::GrownInRange(kDifficultyKey, difficulty, 1);
        SpawnEffect("effect", {0, 0}, "⭐", 30, 4);
        save::SetIntPref(kDifficultyKey, difficulty);
        shootNumNow = 0;
        clock.SetTimeScale(0);
        kit::GoldManager::Instance().AddGold(kCoinsForAWin);
        engine::Log("通关");
        RecordPlayTimes();
        kit::ArcadeResultPanel::Instance().Success();
        kit::MiniGame::Instance().Finish(true);
        // From the next frame on Update returns early, so the gold, the play count and the panel
        // are not repeated.
        isFinished = true;
    }
    if (isDead) {
        clock.SetTimeScale(0);
        RecordPlayTimes();
        kit::ArcadeResultPanel::Instance().Fail();
        kit::MiniGame::Instance().Finish(false);
        presentation::SetShown(gun, false);
        isFinished = true;
    }
}

// Stops a pending shot first, so calling this again restarts the wait instead of running two
// chains at double rate.
void FruitGameManager::DoFire() {
    StopFire();
    Fire();
}

void FruitGameManager::Fire() {
    engine::Ref<FruitGameManager> self(this);
    // Each step schedules the next one and stores the new handle in coroutine, so StopFire has the
    // wait that is pending now. The first shell comes after a full 0.25 seconds, not at once.
    coroutine = gameObject().StartSequence(engine::Sequence().Wait(kFireSeconds).Do([self] {
        if (!self) return;
        self->SpawnBullet();
        self->Fire();
    }));
}

void FruitGameManager::StopFire() {
    coroutine.Stop();
}

void FruitGameManager::SpawnBullet() {
    engine::GameObject* g = gun.get();
    if (!g) return;
    auto& world = engine::Engine::Get().world();
    auto& shell = world.CreateObject("bullet", bulletHolder.get());
    const engine::Vec2 from = g->transform().position().xy();
    const engine::Vec2 toCentre = engine::Vec2{} - from;
    const float length = toCentre.Length();
    // A cannon exactly at the origin has no direction to the centre; the zero step avoids dividing
    // by zero. Otherwise the shell starts one unit inward: from a cannon at (0, -4.3) it appears
    // at (0, -3.3).
    const engine::Vec2 step = length > 1e-5f ? toCentre * (1.0f / length) : engine::Vec2{};
    shell.transform().SetPosition({from + step, 0});
    auto& sprite = shell.AddComponent<engine::SpriteRenderer>();
    sprite.SetGlyph("💧");
    sprite.size = {0.5f, 0.5f};
    sprite.sortingLayer = 3;
    shell.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto& area = shell.AddComponent<engine::CircleCollider2D>();
    area.radius = kBulletTouchRadius;
    area.isTrigger = true;
    shell.AddComponent<Bullet>();
    if (auto* cannon = g->GetComponent<GunFollow>()) cannon->Recoil();
}

void FruitGameManager::SpawnHitEffect(engine::Vec2 at) {
    SpawnEffect(kHitEffect, at, "💥", 8, 2.5f);
}

void FruitGameManager::SpawnEffect(const char* name, engine::Vec2 at, const char* glyph, int count,
                                   float speed) {
    auto& object = engine::Engine::Get().world().CreateObject(name);
    object.transform().SetPosition({at, 0});
    auto& burst = object.AddComponent<engine::ParticleBurst>();
    burst.count = count;
    burst.speed = speed;
    burst.lifetime = 0.8f;
    burst.particleSize = 0.35f;
    burst.glyph = glyph;
    burst.sortingLayer = 5;
    // The winning burst is started just before the time scale drops to 0 and would freeze on
    // scaled time. The removal below waits in real time for the same reason, and its 1.5 seconds
    // outlast the 0.8 second particle lifetime.
    burst.unscaledTime = true;
    burst.Play();
    engine::ObjectHandle handle(&object);
    object.StartSequence(engine::Sequence().WaitRealtime(1.5f).Do([handle] {
        if (engine::GameObject* o = handle.get()) o->Destroy();
    }));
}

// Both results pass through here, so the cannon stops firing and the play is counted whether the
// round was won or lost.
void FruitGameManager::RecordPlayTimes() {
    StopFire();
    kit::MiniGame::Instance().CountPlay();
}

}  // namespace minigames::fruit
