/*
 * Runs one fish as a state machine: two named timers alternate swimming and resting while it is
 * free, and once it takes the hook the per-frame updates drive it. TakeHook hands the fish to
 * Fishing, which parents it to the hook, so moving the hook moves the fish. The struggle ends
 * either at the surface trigger, which leads to landing, or with a full meter, which leads to
 * escape; both end with a request for a new fish and the hook sent home. Init must run after the
 * object has its name, since the timer keys are built from it.
 */
#include "minigames/fishing/AIFish.h"

#include <algorithm>
#include <cmath>

#include "core/CountTimer.h"
#include "core/Random.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Sequence.h"
#include "engine/physics/Collider2D.h"
#include "kit/order/GoldManager.h"
#include "minigames/fishing/Angler.h"
#include "minigames/fishing/FishManager.h"
#include "minigames/fishing/Fishing.h"
#include "minigames/fishing/FishingNames.h"
#include "presentation/ShownObjects.h"
#include "presentation/TipsFinger.h"

namespace minigames::fishing {

namespace {

constexpr float kLandedWithin = 0.1f;
constexpr float kRunFastSeconds = 3;

void PlayEndless(const engine::Ref<engine::SkeletonAnimation>& bone, const char* clip) {
    if (engine::SkeletonAnimation* b = bone.get()) b->PlayAnimation(clip, 0);
}

void CloseFinger() {
    if (presentation::TipsFinger::exists()) presentation::TipsFinger::Instance().Close();
}

}  // namespace

void AIFish::Init() {
    dt = core::Random::Range(0, 2) == 1 ? 1 : -1;
    FaceSwim();
    // The full width is kept here because UpdateBeHookup overwrites bar->size.x with the filled
    // part.
    if (engine::SpriteRenderer* bar = struggle.get()) struggleBarWidth_ = bar->size.x;
    presentation::SetShown(objStruggle, false);
    Move();
}

void AIFish::FaceSwim() {
    // The picture faces -x at a positive scale.
    if (engine::SkeletonAnimation* b = fishBone.get()) {
        engine::Vec3& s = b->transform().localScale;
        // Taking the absolute value first makes repeated calls harmless: with dt 1, a scale of 2
        // or -2 both end as -2.
        s.x = std::fabs(s.x) * static_cast<float>(-dt);
    }
}

void AIFish::Move() {
    PlayEndless(fishBone, "Move");
    // The callback tests this reference, so a timer that comes due after the fish is gone does
    // nothing.
    engine::Ref<AIFish> self(this);
    // With the default baseMoveTime of 5 the draw lies between -5 and 1, so a swim lasts from 0 to
    // 6 seconds.
    const float r = core::Random::Range(-baseMoveTime, 1.0f);
    core::CountTimer::Instance().AddTimer(
        kSwimTimerPrefix + gameObject().name(), baseMoveTime + r,
        [self] {
            if (self) self->Wait();
        },
        false);
    fishState = FishState::move;
}

void AIFish::Wait() {
    PlayEndless(fishBone, "Move");
    engine::Ref<AIFish> self(this);
    // With the default baseWaitTime of 2 a rest lasts from 0 to 3 seconds.
    const float r = core::Random::Range(-baseWaitTime, 1.0f);
    core::CountTimer::Instance().AddTimer(
        kRestTimerPrefix + gameObject().name(), baseWaitTime + r,
        [self] {
            if (self) self->Move();
        },
        false);
    fishState = FishState::wait;
}

// Must run before a fish leaves its free states: a timer still pending would call Move or Wait and
// put fishState back to a free one in the middle of the struggle.
void AIFish::RemoveTimers() {
    if (!core::CountTimer::exists()) return;
    core::CountTimer::Instance().RemoveTimer(kSwimTimerPrefix + gameObject().name());
    core::CountTimer::Instance().RemoveTimer(kRestTimerPrefix + gameObject().name());
}

void AIFish::OnDestroy() {
    RemoveTimers();
}

void AIFish::Update() {
    switch (fishState) {
        case FishState::move:
            UpdateMove();
            break;
        case FishState::beHookup:
            UpdateBeHookup();
            break;
        case FishState::beCatch:
            UpdateBeCatch();
            break;
        case FishState::runFast:
            UpdateRunFast();
            break;
        case FishState::wait:
            break;
    }
}

void AIFish::UpdateMove() {
    engine::Transform& t = transform();
    engine::Vec3 p = t.position();
    p.x += moveSpeed * static_cast<float>(dt) * engine::Engine::Get().clock().deltaTime();
    // Shifting by kWrapBy, instead of setting a fixed x, keeps the distance by which the fish
    // overshot the edge.
    if (p.x <= -kWrapX)
        p.x += kWrapBy;
    else if (p.x >= kWrapX)
        p.x -= kWrapBy;
    t.SetPosition(p);
}

void AIFish::OnTriggerEnter2D(engine::Collider2D& other) {
    const std::string& tag = other.gameObject().tag();
    if (tag == kHookTag && free()) {
        TakeHook();
        return;
    }
    // Only a struggling fish reacts to the surface, so a free one touching it, or one already
    // being landed, is left alone.
    if (tag == kSurfaceTag && fishState == FishState::beHookup) {
        RemoveTimers();
        CloseFinger();
        PlayEndless(fishBone, "Move");
        presentation::SetShown(objStruggle, false);
        fishState = FishState::beCatch;
        // Takes Angler out of its hookup state, so further taps no longer reel while UpdateBeCatch
        // pulls the hook in.
        if (Angler::exists()) Angler::Instance().Success();
    }
}

// Reached both from the trigger and from Fishing::HookNearest. Fishing::Hookup ends the shoot
// state, so a second fish touched in the same throw is refused here.
bool AIFish::TakeHook() {
    if (!free() || !Fishing::exists() || !Fishing::Instance().IsShoot()) return false;
    RemoveTimers();
    BeHookup();
    if (Angler::exists()) Angler::Instance().Hookup();
    Fishing::Instance().Hookup(gameObject());
    // Has to follow Fishing::Hookup, because the direction is measured from the fish stored there.
    RecalcStruggleDirection();
    curTurnTime = baseTurnDirectionTime;
    return true;
}

void AIFish::BeHookup() {
    PlayEndless(fishBone, "Hook");
    presentation::TipsFinger::Create().Show(engine::Vec2{0, 0});
    presentation::SetShown(objStruggle, true);
    fishState = FishState::beHookup;
    if (FishManager::exists()) FishManager::Instance().OnFishHooked();
}

void AIFish::UpdateBeHookup() {
    const float frame = engine::Engine::Get().clock().deltaTime();
    // The meter rises with time and each tap lowers it through OnHookupClick. With a maximum of 3
    // and a hookForce of 1, a tap at 2.5 brings it back to 1.5.
    curStruggleTime = std::min(curStruggleTime + frame, maxStruggleTime);
    if (engine::SpriteRenderer* bar = struggle.get()) {
        // Filled from its left end.
        bar->size.x =
            maxStruggleTime > 0 ? struggleBarWidth_ * curStruggleTime / maxStruggleTime : 0;
        // Moving the centre keeps the left edge in place: at a full width of 4 and half the time,
        // the size is 2 and x is -2 + 1 = -1, so the bar spans -2 to 0.
        bar->transform().localPosition.x = -struggleBarWidth_ * 0.5f + bar->size.x * 0.5f;
    }
    if (curStruggleTime >= maxStruggleTime) {
        // The fish leaves the hook before Suspend, or the returning hook would carry it along.
        if (FishManager::exists())
            gameObject().SetParent(&FishManager::Instance().gameObject(), true);
        CloseFinger();
        RunFast();
        if (Fishing::exists()) Fishing::Instance().Suspend();
        if (Angler::exists()) Angler::Instance().Fail();
    }
    curTurnTime -= frame;
    if (curTurnTime <= 0) {
        // Adding to the remainder, instead of overwriting it, carries the overshoot into the next
        // interval: -0.01 with a draw of 1 gives 2.99 at the default base of 2.
        curTurnTime += baseTurnDirectionTime + static_cast<float>(core::Random::Range(0, 3));
        RecalcStruggleDirection();
    } else if (fishState == FishState::beHookup && Fishing::exists()) {
        // The struggle drags the hook, and the fish follows as its child. The state test above
        // keeps a fish that escaped in this same frame from still pulling.
        Fishing& rod = Fishing::Instance();
        rod.MoveHook(rod.HookPosition() + engine::Vec3{struggleDirection * frame, 0});
    }
    if (engine::SkeletonAnimation* b = fishBone.get()) {
        engine::Vec3& s = b->transform().localScale;
        s.x = -std::fabs(s.x) * static_cast<float>(dt);
    }
}

// Picks a pull somewhere in the half turn counted up from the direction fish to rod tip. A fish
// straight below the tip has a = (0, 3), so theta is 90; a draw of 90 makes 180 degrees, a pull
// straight left, and dt becomes -1. With the fish exactly at the tip there is no direction and
// theta is 0. The clamp keeps rounding from handing acos a value outside its domain.
void AIFish::RecalcStruggleDirection() {
    if (Fishing::exists()) fishhookDirection = Fishing::Instance().GetFishhookDirection();
    const engine::Vec2 a = fishhookDirection * -1.0f;
    const float length = a.Length();
    float theta = length > 1e-6f
                      ? std::acos(std::clamp(a.x / length, -1.0f, 1.0f)) * 180.0f / 3.14159265f
                      : 0.0f;
    if (a.y < 0) theta = -theta;
    const float phi =
        (theta + static_cast<float>(core::Random::Range(0, 180))) * 3.14159265f / 180.0f;
    struggleDirection = engine::Vec2{std::cos(phi), std::sin(phi)} * struggleSpeed;
    dt = struggleDirection.x < 0 ? -1 : 1;
    engine::Log(gameObject().name() + " " + std::to_string(dt));
}

void AIFish::OnHookupClick(float damage) {
    // Fishing passes a negative amount for a tap; the floor at zero means that taps on an empty
    // meter store no reserve.
    curStruggleTime = std::max(0.0f, curStruggleTime + damage);
}

void AIFish::UpdateBeCatch() {
    if (!Fishing::exists()) return;
    Fishing& rod = Fishing::Instance();
    const engine::Vec3 p = rod.HookPosition();
    const engine::Vec2 tip = rod.GetFishhookOriginPos();
    const float frame = engine::Engine::Get().clock().deltaTime();
    const engine::Vec2 next = engine::MoveTowards({p.xy(), 0}, {tip, 0}, beCatchSpeed * frame).xy();
    rod.MoveHook({next, 0});
    const engine::Vec2 gap = p.xy() - tip;
    // The gap is taken from the position before this frame's move, so the landing completes on the
    // update after the hook has arrived.
    if (std::sqrt(gap.x * gap.x + gap.y * gap.y + p.z * p.z) > kLandedWithin) return;
    rod.Suspend();
    // Suspend has just set Angler to fail, so success must be set after it.
    if (Angler::exists()) Angler::Instance().Success();
    FishManager* manager = FishManager::exists() ? &FishManager::Instance() : nullptr;
    // The order of the tests matters: IsMainFish also raises the count, so it must not run once
    // the game is over.
    if (manager && !manager->over() && manager->IsMainFish(fishName)) {
        kit::GoldManager::Instance().AddGoldForCatch(fishName);
    }
    if (manager) {
        manager->AddFish(gameObject());
        manager->MakeFish();
    }
    // Leaves beCatch, so that a further Update before the object is gone cannot land the fish
    // again.
    fishState = FishState::wait;  // counted once
    gameObject().Destroy();
}

// The replacement is made at once, while this fish is still visible and dashing off for
// kRunFastSeconds before it is destroyed.
void AIFish::RunFast() {
    PlayEndless(fishBone, "Move");
    CloseFinger();
    presentation::SetShown(objStruggle, false);
    if (FishManager::exists()) FishManager::Instance().MakeFish();
    engine::ObjectHandle self(&gameObject());
    gameObject().StartSequence(engine::Sequence().Wait(kRunFastSeconds).Do([self] {
        if (engine::GameObject* o = self.get()) o->Destroy();
    }));
    fishState = FishState::runFast;
}

void AIFish::UpdateRunFast() {
    engine::Transform& t = transform();
    engine::Vec3 p = t.position();
    // Ten times the swimming speed, in the direction of the last struggle and without wrapping, so
    // the fish really leaves.
    p.x += moveSpeed * static_cast<float>(dt) * 10 * engine::Engine::Get().clock().deltaTime();
    t.SetPosition(p);
}

}  // namespace minigames::fishing
