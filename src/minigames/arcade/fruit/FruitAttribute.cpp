/*
 * Moves one fruit along a curving path until it is shot, touches the cannon or comes close to the
 * rim. The counted_ flag ties these endings together: Hit and the cannon's trigger both set it
 * before adding to the manager's shootNumNow, so one fruit adds at most one hit, and from then on
 * Update neither moves it nor lets it end the round. At the rim the fruit just raises isDead; the
 * manager's own Update turns that into a loss.
 */
#include "minigames/arcade/fruit/FruitAttribute.h"

#include <cmath>

#include "core/Random.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"
#include "minigames/arcade/fruit/FruitGameManager.h"
#include "minigames/arcade/fruit/FruitNames.h"
#include "minigames/arcade/fruit/GunFollow.h"

namespace minigames::fruit {

void FruitAttribute::Awake() {
    // The upper bound is left out, so this draws 0 or 1: 1 turns the fruit counterclockwise, 0
    // clockwise.
    choices = core::Random::Range(0, 2);
    angle = choices == 1 ? 60 : -60;
}

void FruitAttribute::Update() {
    const engine::Clock& clock = engine::Engine::Get().clock();
    if (clock.timeScale() <= 0 || counted_) return;  // a shot fruit only bursts
    Move();
    if (!FruitGameManager::exists()) return;
    FruitGameManager& game = FruitGameManager::Instance();
    const engine::Vec2 p = transform().position().xy();
    // The distance is measured from the world origin, where the arena's centre lies. With a radius
    // of 4.3 the fruit is lost at 4.0.
    if (p.Length() >= game.Radius() - 0.3f) {
        game.isDead = true;
        engine::Log("暂停");
        gameObject().Destroy();
    }
}

void FruitAttribute::Move() {
    const float dt = engine::Engine::Get().clock().deltaTime();
    const int difficulty = FruitGameManager::exists() ? FruitGameManager::Instance().difficulty : 0;
    const float factor = static_cast<float>(RulesLevel(difficulty) / 30 + 1);
    engine::Transform& t = transform();
    const float radians = t.rotationZ() * 3.14159265f / 180.0f;
    // The up direction for this angle: 0 degrees gives (0, 1), 90 degrees gives (-1, 0). The step
    // is taken before this frame's turn is added.
    const engine::Vec2 up{-std::sin(radians), std::cos(radians)};
    t.SetPosition(t.position() + engine::Vec3{up * (dt * moveSpeed * factor), 0});
    t.localEulerAngles.z += dt * static_cast<float>(angle);
}

bool FruitAttribute::Hit() {
    if (counted_) return false;
    counted_ = true;
    if (FruitGameManager::exists()) FruitGameManager::Instance().shootNumNow += 1;
    // The burst: juice splashes where it was hit while it swells and fades, then it is gone.
    if (FruitGameManager::exists())
        FruitGameManager::Instance().SpawnHitEffect(transform().position().xy());
    engine::Tween::Scale(gameObject(), kBurstScale, kBurstSeconds);
    engine::Tween::Fade(gameObject(), 0, kBurstSeconds);
    // The fruit may be gone before the wait ends, so the step keeps a handle and looks the object
    // up again.
    engine::ObjectHandle self(&gameObject());
    gameObject().StartSequence(engine::Sequence().Wait(kBurstSeconds).Do([self] {
        if (engine::GameObject* o = self.get())
            if (auto* fruit = o->GetComponent<FruitAttribute>()) fruit->DestroyItself();
    }));
    return true;
}

void FruitAttribute::DestroyItself() {
    gameObject().Destroy();
}

void FruitAttribute::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag() != kCannonTag) return;
    if (counted_) return;
    // Touching the cannon counts as a hit; the fruit is gone at once and the cannon flinches.
    counted_ = true;
    if (auto* gun = other.gameObject().GetComponent<GunFollow>()) gun->Flinch();
    if (FruitGameManager::exists()) FruitGameManager::Instance().shootNumNow += 1;
    gameObject().Destroy();
}

}  // namespace minigames::fruit
