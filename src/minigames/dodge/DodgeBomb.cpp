/*
 * Drives one enemy per component, as a bouncing block or a fused bomb depending on its species.
 * Both write the local position directly and share the start speeds and the removal at the sides.
 * The block's collider is the single record of whether it hurts, and its looks are made to follow
 * that.
 */
#include "minigames/dodge/DodgeBomb.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/dodge/DodgeGameLevel2.h"
#include "minigames/dodge/DodgeNames.h"

namespace minigames::dodge {

namespace {

constexpr engine::Color kBlockColor = engine::Color::Hex(0xB98A5E);
constexpr engine::Color kDangerColor = engine::Color::Hex(0xE5533D);
constexpr float kBlockWarnSeconds = 1.0f;

}  // namespace

void DodgeBomb::Start() {
    _speedY = 4;
    // The sign points inward: an enemy placed at x = -6 gets +2 and heads right, one at 0 or
    // beyond gets -2.
    _speedX = transform().localPosition.x < 0 ? 2.0f : -2.0f;
    const auto& children = gameObject().children();
    // The skeleton is taken from the first child, so the body must be built before any other child
    // of the root.
    if (!children.empty()) _enemyDB = children[0]->GetComponent<engine::SkeletonAnimation>();
    if (_species == 0) ShowDanger(dangerous());
}

bool DodgeBomb::dangerous() const {
    const auto* area = gameObject().GetComponent<engine::Collider2D>();
    return area && area->enabled();
}

void DodgeBomb::Update() {
    engine::Clock& clock = engine::Engine::Get().clock();
    // Nothing moves and no timer runs while the game's time stands still or _isStart is off.
    if (clock.timeScale() == 0 || !_isStart) return;
    if (std::fabs(transform().localPosition.x) > kLeaveX) {
        gameObject().Destroy();
        return;
    }
    if (_species == 0)
        UpdateBlock(clock.deltaTime());
    else
        UpdateBomb(clock.deltaTime());
}

void DodgeBomb::UpdateBlock(float dt) {
    _colltime += dt;
    if (auto* area = gameObject().GetComponent<engine::Collider2D>()) {
        // Remembering the old state lets the looks change only on the frame when the collider
        // switches.
        const bool was = area->enabled();
        if (_colltime >= kBlockDangerFrom && _colltime < kBlockDangerFrom + 1)
            area->SetEnabled(true);
        if (_colltime >= kBlockDangerTo && _colltime < kBlockCycleSeconds) area->SetEnabled(false);
        if (area->enabled() != was) ShowDanger(area->enabled());
    }
    // The clock restarts from zero, and the collider is already off by then, so a new cycle begins
    // harmless.
    if (_colltime >= kBlockCycleSeconds) _colltime = 0;
    // In the second before it hurts the block blinks red, so that nobody is caught unwarned.
    if (_colltime >= kBlockDangerFrom - kBlockWarnSeconds && _colltime < kBlockDangerFrom)
        ShowDanger(std::fmod(_colltime, 0.3f) < 0.15f);
    engine::Vec3& p = transform().localPosition;
    if (p.y >= kBlockTopY || p.y < kBlockBottomY) _speedY = -_speedY;
    p.y += _speedY * dt;
    if (std::fabs(p.x) > kBlockTurnX) _speedX = -_speedX;
    p.x += _speedX * dt;
}

void DodgeBomb::UpdateBomb(float dt) {
    // The fuse of 6 burns by 2 each second, hence the 3 seconds of waiting.
    _time -= 2 * dt;
    if (_time > 0) return;
    // The flag lets the sound and the wobble start once, on the first frame after the fuse; the
    // rush below then runs every frame. Without a wave component above it the bomb rushes without
    // the sound.
    if (_isDBplay) {
        _isDBplay = false;
        // The wave is the bomb's grandparent (level > Enemys > bomb).
        engine::GameObject* group = gameObject().parent();
        engine::GameObject* level = group ? group->parent() : nullptr;
        if (auto* waves = level ? level->GetComponent<DodgeGameLevel2>() : nullptr)
            waves->PlayAudio();
        if (engine::SkeletonAnimation* body = _enemyDB.get()) body->PlayAnimation("Hit2", 0);
    }
    transform().localPosition.x += kBombRushFactor * _speedX * dt;
}

void DodgeBomb::ShowDanger(bool on) {
    engine::GameObject* body = gameObject().FindDescendant(kBlockBody);
    if (auto* sprite = body ? body->GetComponent<engine::SpriteRenderer>() : nullptr) {
        // The body is built transparent and fades in separately, so a change of colour must keep
        // the alpha it has reached, or the block would pop into view.
        const float alpha = sprite->color.a;
        sprite->color = on ? kDangerColor : kBlockColor;
        sprite->color.a = alpha;
    }
    if (engine::GameObject* spikes = gameObject().FindDescendant("spikes")) spikes->SetActive(on);
    engine::GameObject* face = gameObject().FindDescendant("face");
    if (auto* sprite = face ? face->GetComponent<engine::SpriteRenderer>() : nullptr)
        sprite->SetGlyph(on ? "😠" : "😑");
}

}  // namespace minigames::dodge
