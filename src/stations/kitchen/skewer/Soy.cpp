/*
 * Runs a seasoning layer's fade in and fade out as a small state machine stepped by Update. Grow
 * and StartRemove only set the state; the fading happens in the following frames, and each fade
 * ends with one call, to the fork or to ForkManager.
 */
#include "stations/kitchen/skewer/Soy.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "stations/kitchen/skewer/Fork.h"
#include "stations/kitchen/skewer/ForkManager.h"

namespace stations::skewer {

namespace {

float Dt() {
    return engine::Engine::Get().clock().deltaTime();
}

}  // namespace

void Soy::SetAlpha(float a) {
    alpha_ = a;
    for (const Part& part : parts_)
        if (engine::SpriteRenderer* s = part.sprite.get()) s->color.a = part.fullAlpha * a;
}

void Soy::Grow(Fork& fork) {
    // The opacities are recorded once, before SetAlpha(0) overwrites them; read any later they
    // would be taken from faded pictures.
    if (parts_.empty())
        for (engine::SpriteRenderer* s :
             gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true))
            parts_.push_back({s, s->color.a});
    SetAlpha(0);
    toFork = &fork;
    soyState = SoyState::grow;
}

void Soy::StartRemove() {
    engine::Log("开始移除soy");
    soyState = SoyState::removeStart;
}

void Soy::Update() {
    switch (soyState) {
        case SoyState::grow:
            UpdateGrow();
            break;
        case SoyState::removeStart:
            UpdateRemoveStart();
            break;
        case SoyState::wait:
        case SoyState::finished:
        case SoyState::remove:
            break;
    }
}

void Soy::UpdateGrow() {
    // Opacity rises by 1 per second, and the cap makes it end at exactly 1.
    const float a = std::min(1.0f, alpha() + Dt());
    SetAlpha(a);
    if (a < 1) return;
    engine::Log("当前酱完毕");
    if (Fork* fork = toFork.get()) fork->AddRoast();
    soyState = SoyState::finished;
}

void Soy::UpdateRemoveStart() {
    const float a = alpha() - Dt() * removeSpeed;
    SetAlpha(std::max(0.0f, a));
    if (engine::ParticleBurst* sparkle = ps.get()) sparkle->color.a = std::max(0.0f, a);
    if (a > 0) return;
    if (engine::ParticleBurst* sparkle = ps.get()) sparkle->Stop();
    engine::Log("移除soy完毕，通知");
    // The layer is already marked removed and inactive when the manager hears of it. At
    // removeSpeed 2 a full layer gets here after half a second.
    soyState = SoyState::remove;
    // Gone from sight: it is no longer drawn or updated.
    gameObject().SetActive(false);
    ForkManager::Instance().SoyRemoveOver(*this);
}

}  // namespace stations::skewer
