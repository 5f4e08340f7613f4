/*
 * Moves the hook through wait, shoot, hookup and suspend in fixed steps and draws the line to
 * match. Shoot works out the flight, FixedUpdate carries it on, and its end either hands the hook
 * to a nearby fish or calls Suspend. originPos, the rod tip, is the shared reference for reeling,
 * returning and the struggle direction. It is read from the hook itself, so Init and Turn expect
 * the hook to be at rest there.
 */
#include "minigames/fishing/Fishing.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "minigames/fishing/AIFish.h"
#include "minigames/fishing/Angler.h"

namespace minigames::fishing {

namespace {

// Shoot and FixedUpdate both use this with gravityScale; if they differed, the hook would leave
// the drawn path.
constexpr float kGravity = 10;
constexpr float kBackWithin = 0.1f;
// The shortest flight: a throw at the hook's own position still leaves and comes back.
constexpr float kMinFlightSeconds = 0.05f;

}  // namespace

engine::Vec3 Fishing::HookPosition() const {
    engine::GameObject* hook = objFishhook.get();
    return hook ? hook->transform().position() : engine::Vec3{};
}

void Fishing::MoveHook(engine::Vec3 world) {
    if (engine::GameObject* hook = objFishhook.get()) hook->transform().SetPosition(world);
}

void Fishing::Init() {
    reelLeft_ = 0;
    moveTime = 3;
    curIndex = 0;
    maxWaitTime = 0;
    waitTime = 0;
    velocity = {};
    originPos = HookPosition();
    fishingState = FishingState::wait;
    ShowLineTo(0);
}

void Fishing::Turn(int dt) {
    if (engine::GameObject* holder = objFishHandler.get()) {
        engine::Vec3& scale = holder->transform().localScale;
        scale.x = std::fabs(scale.x) * static_cast<float>(dt);
    }
    // The flip may have carried the hook along, so the tip is read again.
    originPos = HookPosition();
}

// Solves for the start velocity that reaches the target after T seconds. For a target 20 to the
// right at friction 10, T is 2 and g is 5, so the velocity is (10, 10): height 5 after one second
// and 0 after two. pointCount must be at least 2, as the interval divides by pointCount - 1.
void Fishing::Shoot(float pos_x, float pos_y) {
    const engine::Vec3 start = HookPosition();
    const engine::Vec3 d = engine::Vec3{pos_x, pos_y, 0} - start;
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    moveTime = std::max(length / friction, kMinFlightSeconds);
    const float T = moveTime;
    maxWaitTime = T / static_cast<float>(pointCount - 1);
    const float g = 0.5f * kGravity * gravityScale;
    velocity = {d.x / T, d.y / T + g * T};
    points.clear();
    for (int j = 0; j < pointCount; ++j) {
        const float t = static_cast<float>(j) * maxWaitTime;
        points.push_back(start + engine::Vec3{velocity.x * t, velocity.y * t - g * t * t, 0});
    }
    waitTime = 0;
    curIndex = 1;
    ShowLineTo(curIndex);
    fishingState = FishingState::shoot;
}

void Fishing::ShowLineTo(int count) {
    engine::LineRenderer* line = lineRenderer.get();
    if (!line) return;
    // Capped because curIndex can run past the last point at the end of a flight.
    const int n = std::min<int>(count, static_cast<int>(points.size()));
    line->SetPositionCount(n);
    for (int i = 0; i < n; ++i) line->SetPosition(i, points[static_cast<std::size_t>(i)]);
}

void Fishing::LineFromTip() {
    engine::LineRenderer* line = lineRenderer.get();
    if (!line) return;
    line->SetPositionCount(2);
    line->SetPosition(0, originPos);
    line->SetPosition(1, HookPosition());
}

void Fishing::FixedUpdate() {
    const float step = engine::Engine::Get().clock().fixedDeltaTime();
    switch (fishingState) {
        case FishingState::wait:
            break;
        case FishingState::shoot: {
            // The hook is integrated step by step; points serves only the drawn line and the
            // timing of the end.
            velocity.y -= kGravity * gravityScale * step;
            MoveHook(HookPosition() + engine::Vec3{velocity * step, 0});
            ShowLineTo(curIndex);
            waitTime += step;
            // A loop, because one step can pass several points: in the shortest flight with 100
            // points they lie about 0.0005 seconds apart.
            while (maxWaitTime > 0 && waitTime >= maxWaitTime) {
                waitTime -= maxWaitTime;
                ++curIndex;
            }
            // A fish that takes the hook here has already switched the state to hookup, so Suspend
            // is left out.
            if (curIndex > static_cast<int>(points.size()) && !HookNearest()) Suspend();
            break;
        }
        case FishingState::hookup:
            Reel(step);
            LineFromTip();
            break;
        case FishingState::suspend: {
            const engine::Vec3 p = HookPosition();
            const engine::Vec2 next =
                engine::MoveTowards({p.xy(), 0}, {originPos.xy(), 0}, backSpeed * step).xy();
            MoveHook({next, 0});
            LineFromTip();
            const engine::Vec3 gap = p - originPos;
            if (std::sqrt(gap.x * gap.x + gap.y * gap.y + gap.z * gap.z) <= kBackWithin) {
                // Snaps to the tip before Angler::Init, which leads to Fishing::Init reading the
                // hook position as the new originPos. Otherwise the tip could shift by up to
                // kBackWithin with each throw.
                MoveHook(originPos);
                if (Angler::exists()) Angler::Instance().Init();
            }
            break;
        }
    }
}

void Fishing::Reel(float step) {
    if (reelLeft_ <= 0) return;
    const engine::Vec3 p = HookPosition();
    const float gap = (p.xy() - originPos.xy()).Length();
    // The smallest of three limits: what the taps still owe, one step at reelSpeed, and the way to
    // the tip. At speed 12 and a step of 0.02, a tap of 1 goes in four moves of 0.24 and a last
    // one of 0.04.
    const float by = std::min({reelLeft_, reelSpeed * step, gap});
    reelLeft_ = gap - by > 1e-4f ? reelLeft_ - by : 0;  // nothing is left once at the tip
    MoveHook({engine::MoveTowards({p.xy(), 0}, {originPos.xy(), 0}, by).xy(), originPos.z});
}

bool Fishing::HookNearest() {
    const engine::Vec2 at = HookPosition().xy();
    AIFish* nearest = nullptr;
    // Starting from the radius makes one test serve both as limit and as comparison.
    float best = nearHookRadius;
    for (AIFish* fish : engine::Engine::Get().world().FindAllOfType<AIFish>()) {
        if (!fish->free()) continue;
        const float d = (fish->transform().position().xy() - at).Length();
        if (d <= best) {
            best = d;
            nearest = fish;
        }
    }
    // Must come before Suspend, since TakeHook accepts only while the state is still shoot.
    return nearest && nearest->TakeHook();
}

void Fishing::Hookup(engine::GameObject& obj) {
    objHookup = &obj;
    if (engine::GameObject* hook = objFishhook.get()) {
        obj.SetParent(hook, true);
        // Puts the fish exactly on the hook, wherever within reach it was caught.
        obj.transform().localPosition = {};
    }
    velocity = {};
    fishingState = FishingState::hookup;
    LineFromTip();
}

// Drops any distance still owed by taps and sets Angler to fail; a caller that wants success must
// set it afterwards.
void Fishing::Suspend() {
    reelLeft_ = 0;
    velocity = {};
    fishingState = FishingState::suspend;
    LineFromTip();
    if (Angler::exists()) Angler::Instance().Fail();
}

engine::Vec2 Fishing::GetFishhookDirection() const {
    engine::GameObject* fish = objHookup.get();
    const engine::Vec2 at = fish ? fish->transform().position().xy() : HookPosition().xy();
    return at - originPos.xy();
}

// One tap does two things: it adds hookForce to the distance to reel and takes the same amount off
// the fish's struggle meter.
void Fishing::OnHookupClick() {
    reelLeft_ += hookForce;
    if (engine::GameObject* fish = objHookup.get())
        if (AIFish* ai = fish->GetComponent<AIFish>()) ai->OnHookupClick(-hookForce);
}

}  // namespace minigames::fishing
