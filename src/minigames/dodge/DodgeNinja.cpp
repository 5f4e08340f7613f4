#include "minigames/dodge/DodgeNinja.h"

#include <algorithm>
#include <cmath>

#include "core/TouchProbe.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "minigames/dodge/DodgeGameUI.h"
#include "minigames/dodge/DodgeNames.h"
#include "minigames/dodge/DodgeTarget.h"
#include "presentation/AudioManager.h"

namespace minigames::dodge {

namespace {

void Sound(const char* name) {
    presentation::AudioManager::Instance().PlayEffect(name);
}

}  // namespace

void DodgeNinja::Start() {
    _selfY = gameObject().transform().localPosition.y;
    const auto& children = gameObject().children();
    if (!children.empty()) _ninjaDB = children[0]->GetComponent<engine::SkeletonAnimation>();
    _point = localPosition();
    glideTo_ = _point;
    ShowShield(_hp > 0);
    if (engine::SkeletonAnimation* body = _ninjaDB.get())
        body->onComplete.AddListener([this](const std::string& clip) { OnAgainUI(clip); }, this);
    PlayBody(_levelindex == 3 ? "IdleBack" : "Idle", true);
}

engine::Vec2 DodgeNinja::localPosition() const {
    return gameObject().transform().localPosition.xy();
}

void DodgeNinja::Update() {
    const float dt = engine::Engine::Get().clock().deltaTime();
    if (engine::Engine::Get().clock().timeScale() != 0 && _isStart) {
        if (_levelindex == 3)
            Shoot();
        else
            MouseClick();
    }
    AdvanceGlide(dt);
}

void DodgeNinja::MouseClick() {
    if (core::TouchPressed()) {
        pressed_ = true;
        PlayBody("Run", true);
        _startPos = core::TouchWorldPoint();
    }
    if (!pressed_) return;
    if (core::TouchHeld()) {
        Move();
        return;
    }
    pressed_ = false;
    PlayBody("Idle", true);
    if (_levelindex == 2) {
        if (_point.y < kBottomY)
            _point.y = kBackBottomY;
        else if (_point.y > kTopY)
            _point.y = kBackTopY;
        if (_point.x < -kEdgeX)
            _point.x = -kBackX;
        else if (_point.x > kEdgeX)
            _point.x = kBackX;
    } else {
        if (_point.x < -kEdgeX)
            _point = {-kBackX, _selfY};
        else if (_point.x > kEdgeX)
            _point = {kBackX, _selfY};
    }
    GlideTo(_point, kReleaseMoveSeconds);
}

void DodgeNinja::Move() {
    const engine::Vec2 w = core::TouchWorldPoint();
    const engine::Vec2 d = w - _startPos;
    if (d.x != 0 && std::abs(d.x) > kTurnDrag)
        engine::Tween::Scale(gameObject(),
                             d.x > kTurnDrag ? engine::Vec3{-1, 1, 1} : engine::Vec3{1, 1, 1},
                             kTurnSeconds);
    _startPos = w;
    const engine::Vec2 here = localPosition();
    _point = here + d * _speed;
    if (_levelindex == 3) {
        _point.y = _selfY;
    } else if (_levelindex == 2) {
        if (here.x < -kEdgeX) _point.x = -kBackX;
        if (here.x > kEdgeX) _point.x = kBackX;
        if (here.y < kBottomY) _point.y = kBackBottomY;
        if (here.y > kTopY) _point.y = kBackTopY;
    } else {
        _point.y = _selfY;
        if (here.x < -kEdgeX) _point = {-kBackX, _selfY};
        if (here.x > kEdgeX) _point.x = kBackX;
    }
    GlideTo(_point, kDragMoveSeconds);
}

void DodgeNinja::Shoot() {
    if (core::TouchPressed()) {
        pressed_ = true;
        Sound("razar");
        const engine::Vec2 w = core::TouchWorldPoint();
        const engine::Vec2 from = gameObject().transform().position().xy();
        // Only a tap below the ninja shoots, away from the tap (below aims upward).
        if (w.y < from.y) {
            PlayBody("Shoot", false);
            const engine::RaycastHit2D hit = engine::PhysicsSystem::Get().Raycast(from, from - w);
            if (hit) {
                if (engine::GameObject* beam = PlaceCopy(_lineRederer, {from, 0})) {
                    if (auto* line = beam->GetComponent<engine::LineRenderer>()) {
                        line->useWorldSpace = true;
                        line->points = {from, hit.point};
                    }
                }
                PlaceCopy(_effect, {hit.point, 0});
                if (hit.collider->CompareTag(kEnemyTag)) {
                    if (auto* target =
                            hit.collider->gameObject().GetComponentInParent<DodgeTarget>())
                        target->Shoot();
                    Sound("explode");
                }
            }
        }
    }
    if (pressed_ && !core::TouchHeld()) {
        pressed_ = false;
        PlayBody("IdleBack", true);
    }
}

void DodgeNinja::OnTriggerEnter2D(engine::Collider2D& other) {
    if (dead_ || !other.CompareTag(kEnemyTag)) return;
    _hp -= 1;
    ShowShield(false);
    if (_hp > 0) return;
    dead_ = true;
    engine::Log("失败");
    Sound("explode");
    if (auto* area = gameObject().GetComponent<engine::CircleCollider2D>()) area->SetEnabled(false);
    _isStart = false;
    // The countdown stops with the fatal hit: a ninja that is down cannot still win the level
    // while it falls.
    if (DodgeGameUI* ui = DodgeGameUI::Find()) ui->SetStart(false);
    PlayBody("Die", false);
    PlaceCopy(_selfEffect, gameObject().transform().position());
}

void DodgeNinja::SetNinjaContinue() {
    _hp = 2;
    ShowShield(true);
}

void DodgeNinja::ReduceHp() {
    ShowShield(false);
}

void DodgeNinja::OnAgainUI(const std::string& clip) {
    if (clip != "Die") return;
    if (DodgeGameUI* ui = DodgeGameUI::Find()) ui->OnNinjaDown();
}

void DodgeNinja::ShowShield(bool shown) {
    const auto& children = gameObject().children();
    if (children.size() > 1) children[1]->SetActive(shown);
}

void DodgeNinja::PlayBody(const std::string& clip, bool loop) {
    if (engine::SkeletonAnimation* body = _ninjaDB.get()) body->PlayAnimation(clip, loop ? 0 : 1);
}

void DodgeNinja::GlideTo(engine::Vec2 target, float seconds) {
    glideFrom_ = localPosition();
    glideTo_ = target;
    glideSeconds_ = seconds;
    glideElapsed_ = 0;
    gliding_ = true;
}

void DodgeNinja::AdvanceGlide(float dt) {
    if (!gliding_) return;
    glideElapsed_ += dt;
    const float t = glideSeconds_ > 0 ? std::min(1.0f, glideElapsed_ / glideSeconds_) : 1.0f;
    const float k = engine::EaseValue(engine::kDefaultEase, t);
    auto& p = gameObject().transform().localPosition;
    p.x = glideFrom_.x + (glideTo_.x - glideFrom_.x) * k;
    p.y = glideFrom_.y + (glideTo_.y - glideFrom_.y) * k;
    if (t >= 1) gliding_ = false;
}

}  // namespace minigames::dodge
