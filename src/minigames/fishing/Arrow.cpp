/*
 * Turns a press and a release into a throw target. Update swings curAngle while hovering; OnCharge
 * freezes that angle into a unit vector, Update then lengthens waitTime, and OnShoot hands the
 * resulting point to Fishing. Both handlers check arrowState first, so a call out of turn does
 * nothing, and after a throw the arrow stays idle until Init returns it to hover.
 */
#include "minigames/fishing/Arrow.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "minigames/fishing/Fishing.h"

namespace minigames::fishing {

namespace {

constexpr float kDegrees = 3.14159265f / 180.0f;

void SetLine(const engine::Ref<engine::LineRenderer>& line, int points) {
    if (engine::LineRenderer* l = line.get()) l->SetPositionCount(points);
}

}  // namespace

void Arrow::Start() {
    curAngle = startAngle;
    curDirection = {};
    transform().localEulerAngles.z = curAngle;
    // The full width has to be read before Init sets the bar to zero, since Update scales the
    // charge against it.
    if (engine::SpriteRenderer* bar = powerBar.get()) powerBarWidth_ = bar->size.x;
    Init();
}

void Arrow::Init() {
    waitTime = 0;
    arrowState = ArrowState::hover;
    if (engine::SpriteRenderer* bar = powerBar.get()) bar->size.x = 0;
}

engine::Vec2 Arrow::ChargePoint() const {
    return transform().position().xy() + curDirection * (waitTime * shootSpeed);
}

void Arrow::Update() {
    const float frame = engine::Engine::Get().clock().deltaTime();
    if (arrowState == ArrowState::hover) {
        if (curAngle <= -180 || curAngle >= 0) dt = -dt;
        curAngle += rotateSpeed * static_cast<float>(dt) * frame;
        if (Fishing::exists()) Fishing::Instance().Turn(curAngle >= -90 ? 1 : -1);
        transform().localEulerAngles.z = curAngle;
    } else if (arrowState == ArrowState::charge) {
        // With the default fields, holding for 1.5 s puts the point 1.5 units out and the bar at
        // 1.5 / 2 = 75% of its width; past 2 s both stand still.
        waitTime = std::min(waitTime + frame, maxWaitTime);
        if (engine::SpriteRenderer* bar = powerBar.get())
            bar->size.x = maxWaitTime > 0 ? powerBarWidth_ * waitTime / maxWaitTime : 0;
        const engine::Vec3 point{ChargePoint(), 0};
        if (engine::LineRenderer* l = line1.get()) l->SetPosition(1, point);
        if (engine::LineRenderer* l = line2.get()) l->SetPosition(1, point);
    }
}

void Arrow::OnCharge() {
    if (arrowState != ArrowState::hover) return;
    curDirection = {std::cos(curAngle * kDegrees), std::sin(curAngle * kDegrees)};
    waitTime = 0;
    SetLine(line1, 2);
    SetLine(line2, 2);
    if (engine::LineRenderer* l = line1.get()) {
        l->SetPosition(0, transform().position());
        l->SetPosition(1, transform().position());
    }
    if (engine::LineRenderer* l = line2.get()) {
        const engine::Vec3 hook =
            Fishing::exists() ? Fishing::Instance().HookPosition() : transform().position();
        l->SetPosition(0, hook);
        l->SetPosition(1, transform().position());
    }
    arrowState = ArrowState::charge;
}

void Arrow::OnShoot() {
    if (arrowState != ArrowState::charge) return;
    // From here on curDirection is the whole offset to the target, no longer a unit vector, so
    // ChargePoint must not be used again until the next OnCharge.
    curDirection = curDirection * (waitTime * shootSpeed);
    SetLine(line1, 0);
    SetLine(line2, 0);
    const engine::Vec2 target = transform().position().xy() + curDirection;
    if (Fishing::exists()) Fishing::Instance().Shoot(target.x, target.y);
    arrowState = ArrowState::shoot;
}

}  // namespace minigames::fishing
