/*
 * Carries a target from its fade-in to one of two ends. Start sets a timer for Warning, the end of
 * the warning clip leads to OnFightBack, and that reports the failure to the interface. Shoot
 * clears `_isDes`, which turns a timer or warning still pending into a no-op, and the end of the
 * hit clip then destroys the object.
 */
#include "minigames/dodge/DodgeTarget.h"

#include "core/WaitToDoSomething.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "minigames/dodge/DodgeGameUI.h"
#include "minigames/dodge/DodgeManager.h"
#include "minigames/dodge/DodgeNames.h"
#include "minigames/dodge/DodgeNinja.h"

namespace minigames::dodge {

namespace {

// Warning and OnFightBack do nothing while the clock is stopped.
bool TimeRuns() {
    return engine::Engine::Get().clock().timeScale() != 0;
}

}  // namespace

void DodgeTarget::Start() {
    const auto& children = gameObject().children();
    if (!children.empty()) {
        _child = children[0];
        _enemyDB = children[0]->GetComponent<engine::SkeletonAnimation>();
    }
    FadePart(kTargetShadow, 1, kFadeInSeconds);
    FadePart(kRightEye, 1, kFadeInSeconds);
    FadePart(kLeftEye, 1, kFadeInSeconds);
    // The timer may fire after the target has been destroyed, so it holds a checked reference
    // instead of `this`.
    engine::Ref<DodgeTarget> self(this);
    core::WaitToDoSomething::Instance().DoThis(_time, [self] {
        if (self) self->Warning();
    });
}

// Looks through all descendants, and quietly skips a part that is missing or has no sprite.
void DodgeTarget::FadePart(const char* name, float alpha, float seconds) {
    engine::GameObject* part = gameObject().FindDescendant(name);
    auto* sprite = part ? part->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (sprite) engine::Tween::Fade(*sprite, alpha, seconds);
}

void DodgeTarget::Warning() {
    if (!_isDes || !TimeRuns()) return;
    engine::SkeletonAnimation* body = _enemyDB.get();
    if (!body) return;
    warning_ = true;
    body->PlayAnimation("Warning", 1);
    FadePart(kRightEye, 1, kWarnFadeSeconds);
    FadePart(kLeftEye, 1, kWarnFadeSeconds);
    FadePart(kWarningSign, 1, kWarnFadeSeconds);
    // The handle is kept so that OnFightBack can take this listener off again.
    fightBackListener_ =
        body->onComplete.AddListener([this](const std::string& clip) { OnFightBack(clip); }, this);
}

// The body reports the end of its other clips here too, such as "Hit", so the name has to be
// checked.
void DodgeTarget::OnFightBack(const std::string& clip) {
    if (clip != "Warning" || !_isDes || !TimeRuns()) return;
    if (engine::SkeletonAnimation* body = _enemyDB.get()) {
        body->onComplete.RemoveListener(fightBackListener_);
        body->PlayAnimation("FightBack", 0);
    }
    foughtBack_ = true;
    ShowZap();
    FadePart(kRightEye, 1, kWarnFadeSeconds);
    FadePart(kLeftEye, 1, kWarnFadeSeconds);
    if (DodgeGameUI* ui = DodgeGameUI::Find()) ui->OnTargetFoughtBack();
    engine::Log("失败");
}

void DodgeTarget::ShowZap() {
    engine::GameObject* zap = gameObject().FindChild("zap");
    auto* line = zap ? zap->GetComponent<engine::LineRenderer>() : nullptr;
    const DodgeManager* manager = DodgeManager::Find();
    const DodgeNinja* ninja = manager ? manager->ninja() : nullptr;
    if (!line || !ninja) return;
    // Both ends are world positions, so the line must not be drawn relative to the target. They
    // are taken once and do not follow the ninja afterwards.
    line->useWorldSpace = true;
    line->points = {transform().position().xy(), ninja->transform().position().xy()};
    zap->SetActive(true);
}

void DodgeTarget::Shoot() {
    if (engine::GameObject* zap = gameObject().FindChild("zap")) zap->SetActive(false);
    _isDes = false;
    engine::Log("打中靶子 " + gameObject().name());
    // Without its touch area the target cannot be hit again while the clip plays.
    if (auto* area = gameObject().GetComponent<engine::BoxCollider2D>()) area->DestroySelf();
    // With no body there is no clip whose end could remove the object, so it goes at once.
    engine::SkeletonAnimation* body = _enemyDB.get();
    if (!body) {
        gameObject().Destroy();
        return;
    }
    body->PlayAnimation("Hit", 1);
    // The handle is 0 until the first shot, so a repeated call does not add a second listener.
    if (desListener_ == 0)
        desListener_ =
            body->onComplete.AddListener([this](const std::string& clip) { OnDes(clip); }, this);
}

void DodgeTarget::OnDes(const std::string& clip) {
    if (clip != "Hit") return;
    if (engine::SkeletonAnimation* body = _enemyDB.get())
        body->onComplete.RemoveListener(desListener_);
    gameObject().Destroy();
}

}  // namespace minigames::dodge
