/*
 * Runs the cannon as a small state machine stepped once per Update. UpdateWait parks it at the
 * bottom and holds the clock's time scale at 0 until a press lands on this object; UpdateMoving
 * sets the scale back to 1 and puts the cannon on the rim under the finger. Lifting the finger
 * returns to waiting, while death leads to the disabled state, which Update never leaves. Recoil
 * and Flinch are separate tween effects that leave the state alone.
 */
#include "minigames/arcade/fruit/GunFollow.h"

#include <cmath>

#include "core/TouchProbe.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/tween/Tween.h"
#include "minigames/arcade/fruit/FruitGameManager.h"
#include "minigames/arcade/fruit/FruitNames.h"
#include "minigames/arcade/fruit/FruitTips.h"
#include "minigames/arcade/fruit/FruitsManager.h"
#include "presentation/SceneLoader.h"

namespace minigames::fruit {

void GunFollow::PlaceOnRim(engine::Transform& gun, engine::Vec2 touchWorld, float radius) {
    const float length = touchWorld.Length();
    // A touch almost at the centre has no usable direction and would divide by nearly zero, so it
    // counts as pointing straight down.
    const engine::Vec2 dir = length > 1e-5f ? touchWorld * (1.0f / length) : engine::Vec2{0, -1};
    gun.SetPosition({dir * radius, 0});
    // Facing the centre: the barrel (its up direction) points from the rim inwards.
    const float degrees = std::atan2(dir.y, dir.x) * 180.0f / 3.14159265f + 90.0f;
    // For a finger straight below the centre, atan2 gives -90 and the added 90 makes 0, the same
    // upright angle UpdateWait sets.
    gun.localEulerAngles.z = degrees;
}

void GunFollow::Recoil() {
    engine::GameObject* barrel = gameObject().FindChild(kBarrel);
    if (!barrel) return;
    // A new shot restarts the kick from the barrel's resting place.
    engine::Tween::Kill(*barrel);
    // A killed punch can leave the barrel part way through its kick; without this reset, quick
    // shots would add up to a drift.
    barrel->transform().localPosition = kBarrelRest;
    engine::Tween::PunchPosition(*barrel, {0, -kRecoilUnits, 0}, kRecoilSeconds, 1, 0.5f);
}

void GunFollow::Flinch() {
    engine::Tween::Kill(gameObject());
    gameObject().transform().localScale = {1, 1, 1};
    engine::Tween::PunchScale(gameObject(), {kFlinchScale, kFlinchScale, 0}, kFlinchSeconds, 6,
                              0.6f);
}

void GunFollow::Update() {
    if (!isAble || !FruitGameManager::exists()) return;
    if (FruitGameManager::Instance().isFinished) return;
    switch (gunState) {
        case GunState::wait:
            UpdateWait();
            break;
        case GunState::moving:
            UpdateMoving();
            break;
        case GunState::disable:
            break;
    }
}

void GunFollow::UpdateWait() {
    FruitGameManager& game = FruitGameManager::Instance();
    transform().SetPosition({0, -game.Radius(), 0});
    transform().localEulerAngles.z = 0;
    // The game stands still until the cannon is held; a scene change on its way (home from the
    // pause panel) is left to run.
    if (!presentation::SceneLoader::changePending()) engine::Engine::Get().clock().SetTimeScale(0);
    if (core::PressedObject() != &gameObject()) return;
    if (FruitTips::exists() && FruitTips::Instance().firstRun) {
        engine::Log("这里播放语音开始吧");
        FruitTips::Instance().CloseTips();
    }
    gunState = GunState::moving;
    game.gunIsMoving = true;
    if (FruitsManager::exists()) FruitsManager::Instance().ShowFruits();
    game.DoFire();
}

void GunFollow::UpdateMoving() {
    FruitGameManager& game = FruitGameManager::Instance();
    engine::Engine::Get().clock().SetTimeScale(1);
    if (core::TouchHeld()) {
        const engine::Vec2 p = core::TouchWorldPoint();
        mousePosWorld = {p, 0};
        PlaceOnRim(transform(), p, game.Radius());
    } else {
        gunState = GunState::wait;
        game.gunIsMoving = false;
    }
    // Tested after the touch branch so that death wins over both holding and letting go in the
    // same frame.
    if (game.isDead) {
        gunState = GunState::disable;
        game.gunIsMoving = false;
    }
}

}  // namespace minigames::fruit
