/*
 * Builds tweens from pairs of read and write closures and hands them to the TweenSystem, which
 * holds and advances them. Every value travels as a Vec3, so single-number tweens use x and ignore
 * the rest. The caller gets a weak handle whose setters write straight into the queued Tweener,
 * which works because it does not advance in the frame it was made. The closures capture plain
 * pointers, so they depend on the owner being checked as alive before a tween is advanced or
 * completed.
 */
#include "engine/tween/Tween.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

// The returned shared pointer keeps the tweener from being freed while one handle call works on
// it. A finished tweener counts as gone, although the system may hold it until its next sweep.
std::shared_ptr<Tweener> TweenHandle::Live() const {
    auto t = tween_.lock();
    return t && !t->finished() ? t : nullptr;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    // The curve is looked up again at every step, so changing it in mid-play makes the value jump
    // to the new curve.
    if (auto t = Live()) t->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (auto t = Live()) {
        // Any negative count becomes -1 (endless) and 0 becomes a single play: -5 gives -1, 0
        // gives 1, 3 stays 3.
        t->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        t->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    // A negative delay, or NaN, becomes 0 because the comparison fails.
    if (auto t = Live()) t->delaySeconds = seconds > 0 ? seconds : 0;
    return *this;
}

TweenHandle& TweenHandle::SetRelative(bool relative) {
    // Read only when a Lerp tween starts and computes its end value; a later change does nothing,
    // and punches ignore it.
    if (auto t = Live()) t->relative = relative;
    return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool unscaledTime) {
    if (auto t = Live()) t->unscaledTime = unscaledTime;
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    // There is one slot, so a second call replaces the earlier callback.
    if (auto t = Live()) t->onComplete = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnStepComplete(std::function<void()> callback) {
    if (auto t = Live()) t->onStepComplete = std::move(callback);
    return *this;
}

void TweenHandle::Kill(bool complete) {
    if (auto t = Live()) t->Kill(complete);
}

// The owner is checked as well, because it can die before the system's next pass marks the tween
// finished.
bool TweenHandle::IsActive() const {
    auto t = Live();
    return t && t->TargetAlive();
}

namespace Tween {

namespace {

// Fills in what all tweens share but does not queue the result, so callers can still set fields
// before Submit. A duration of 0 or less becomes 0, and such a tween lands on its end in its first
// advance after the delay.
std::shared_ptr<Tweener> NewTween(GameObject& object, std::function<Vec3()> get,
                                  std::function<void(Vec3)> set, Vec3 value, float seconds) {
    auto t = std::make_shared<Tweener>();
    t->owner = ObjectHandle(&object);
    t->get = std::move(get);
    t->set = std::move(set);
    t->value = value;
    t->durationSeconds = seconds > 0 ? seconds : 0;
    return t;
}

TweenHandle Submit(std::shared_ptr<Tweener> t) {
    return TweenHandle(Engine::Get().System<TweenSystem>().Add(std::move(t)));
}

TweenHandle Make(GameObject& object, std::function<Vec3()> get, std::function<void(Vec3)> set,
                 Vec3 value, float seconds) {
    return Submit(NewTween(object, std::move(get), std::move(set), value, seconds));
}

// Here `value` holds the strength, not a target. The offset is strength * (1 - t) * sin(pi *
// vibrato * t), with negative swings scaled by elasticity. With vibrato 10 and elasticity 0.5, t =
// 0.05 gives 0.95 of the strength and t = 0.15 gives -0.425 of it.
TweenHandle MakePunch(GameObject& object, std::function<Vec3()> get, std::function<void(Vec3)> set,
                      Vec3 strength, float seconds, int vibrato, float elasticity) {
    auto t = NewTween(object, std::move(get), std::move(set), strength, seconds);
    t->kind = Tweener::Kind::Punch;
    t->ease = Ease::Linear;  // the punch wave carries its own decay
    // With 0 swings the sine would stay at zero and nothing would move.
    t->vibrato = vibrato > 0 ? vibrato : 1;
    t->elasticity = Clamp01(elasticity);
    return Submit(std::move(t));
}

}  // namespace

TweenHandle Move(GameObject& object, Vec3 worldTarget, float seconds) {
    GameObject* o = &object;
    return Make(
        object, [o] { return o->transform().position(); },
        [o](Vec3 v) { o->transform().SetPosition(v); }, worldTarget, seconds);
}

TweenHandle MoveX(GameObject& object, float worldX, float seconds) {
    GameObject* o = &object;
    return Make(
        object,
        [o] {
            return Vec3{o->transform().position().x, 0};
        },
        [o](Vec3 v) {
            // The position is read afresh at each step and only x replaced, so another tween or
            // game code can drive y and z meanwhile.
            Vec3 p = o->transform().position();
            p.x = v.x;
            o->transform().SetPosition(p);
        },
        Vec3{worldX, 0}, seconds);
}

TweenHandle MoveY(GameObject& object, float worldY, float seconds) {
    GameObject* o = &object;
    return Make(
        object,
        [o] {
            return Vec3{o->transform().position().y, 0};
        },
        [o](Vec3 v) {
            Vec3 p = o->transform().position();
            // The tweened number arrives in v.x whichever axis it is meant for.
            p.y = v.x;
            o->transform().SetPosition(p);
        },
        Vec3{worldY, 0}, seconds);
}

TweenHandle MoveLocal(GameObject& object, Vec3 localTarget, float seconds) {
    GameObject* o = &object;
    return Make(
        object, [o] { return o->transform().localPosition; },
        [o](Vec3 v) { o->transform().localPosition = v; }, localTarget, seconds);
}

TweenHandle MoveLocalX(GameObject& object, float localX, float seconds) {
    GameObject* o = &object;
    return Make(
        object,
        [o] {
            return Vec3{o->transform().localPosition.x, 0};
        },
        [o](Vec3 v) { o->transform().localPosition.x = v.x; }, Vec3{localX, 0}, seconds);
}

TweenHandle MoveLocalY(GameObject& object, float localY, float seconds) {
    GameObject* o = &object;
    return Make(
        object,
        [o] {
            return Vec3{o->transform().localPosition.y, 0};
        },
        [o](Vec3 v) { o->transform().localPosition.y = v.x; }, Vec3{localY, 0}, seconds);
}

TweenHandle Scale(GameObject& object, Vec3 target, float seconds) {
    GameObject* o = &object;
    return Make(
        object, [o] { return o->transform().localScale; },
        [o](Vec3 v) { o->transform().localScale = v; }, target, seconds);
}

// Each axis runs from its own current scale, z included: from (2, 1, 1) to 1, a linear tween
// passes (1.5, 1, 1) halfway.
TweenHandle Scale(GameObject& object, float uniformTarget, float seconds) {
    return Scale(object, Vec3{uniformTarget, uniformTarget, uniformTarget}, seconds);
}

// There is no search for the shorter way round: from 350 to 10 the object turns back through 340
// degrees.
TweenHandle RotateLocal(GameObject& object, Vec3 eulerDegrees, float seconds) {
    GameObject* o = &object;
    return Make(
        object, [o] { return o->transform().localEulerAngles; },
        [o](Vec3 v) { o->transform().localEulerAngles = v; }, eulerDegrees, seconds);
}

// The cast finds the component behind the interface, since the tween needs that component's game
// object as its owner.
TweenHandle Fade(Fadeable& target, float alpha, float seconds) {
    auto* component = dynamic_cast<Component*>(&target);
    if (!component) {
        LogWarning("Tween::Fade: the faded target is not a component; nothing fades");
        return {};
    }
    Fadeable* f = &target;
    auto t = NewTween(
        component->gameObject(),
        [f] {
            return Vec3{f->GetAlpha(), 0};
        },
        [f](Vec3 v) { f->SetAlpha(v.x); }, Vec3{alpha, 0}, seconds);
    // Bound to the component as well: a faded sprite removed from a living object ends the fade.
    t->component = component->weak_from_this();
    // An empty weak pointer also reads as expired, so this flag is what separates a fade from
    // tweens that have no component to watch.
    t->boundToComponent = true;
    return Submit(std::move(t));
}

TweenHandle Fade(GameObject& object, float alpha, float seconds) {
    auto* target = object.GetComponent<Fadeable>();
    if (!target) {
        LogWarning("Tween::Fade: \"" + object.name() + "\" has nothing to fade");
        return {};
    }
    return Fade(*target, alpha, seconds);
}

// The scale read when the punch starts is the one it settles on: started while another tween has
// the scale at 1.2, it returns to 1.2.
TweenHandle PunchScale(GameObject& object, Vec3 strength, float seconds, int vibrato,
                       float elasticity) {
    GameObject* o = &object;
    return MakePunch(
        object, [o] { return o->transform().localScale; },
        [o](Vec3 v) { o->transform().localScale = v; }, strength, seconds, vibrato, elasticity);
}

TweenHandle PunchPosition(GameObject& object, Vec3 strength, float seconds, int vibrato,
                          float elasticity) {
    GameObject* o = &object;
    return MakePunch(
        object, [o] { return o->transform().localPosition; },
        [o](Vec3 v) { o->transform().localPosition = v; }, strength, seconds, vibrato, elasticity);
}

TweenHandle PunchRotation(GameObject& object, Vec3 strengthDegrees, float seconds, int vibrato,
                          float elasticity) {
    GameObject* o = &object;
    return MakePunch(
        object, [o] { return o->transform().localEulerAngles; },
        [o](Vec3 v) { o->transform().localEulerAngles = v; }, strengthDegrees, seconds, vibrato,
        elasticity);
}

// Wraps the float functions to fit the Vec3 ones. An empty getter starts the tween from 0, and an
// empty setter makes it run without writing anything.
TweenHandle To(GameObject& owner, std::function<float()> getter, std::function<void(float)> setter,
               float target, float seconds) {
    return Make(
        owner,
        [g = std::move(getter)] {
            return Vec3{g ? g() : 0.0f, 0};
        },
        [s = std::move(setter)](Vec3 v) {
            if (s) s(v.x);
        },
        Vec3{target, 0}, seconds);
}

// Empty functions need no wrapper here: the tweener itself starts from zero without a getter and
// skips the write without a setter.
TweenHandle To(GameObject& owner, std::function<Vec3()> getter, std::function<void(Vec3)> setter,
               Vec3 target, float seconds) {
    return Make(owner, std::move(getter), std::move(setter), target, seconds);
}

// Returns 0 when no engine is current or no tween system is found, so it can be called during
// teardown.
int Kill(GameObject& object, bool complete) {
    if (!Engine::HasCurrent()) return 0;
    auto* system = Engine::Get().FindSystem<TweenSystem>();
    return system ? system->KillTweensOf(object, complete) : 0;
}

// Tweens still waiting for their delay count too.
bool IsTweening(const GameObject& object) {
    if (!Engine::HasCurrent()) return false;
    auto* system = Engine::Get().FindSystem<TweenSystem>();
    return system && system->IsTweening(object);
}

}  // namespace Tween

}  // namespace engine
