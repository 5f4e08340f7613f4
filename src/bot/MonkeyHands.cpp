/*
 * Draws random gestures from one seeded generator and hands them to the Finger passed in. Frame
 * waits until that finger is free and a pause has run out, then rolls a kind of gesture and takes
 * its points from PickPoint, which rejects points whose front UI hit is barred. All draws share
 * the generator, so adding or reordering one changes the rest of the run for a given seed.
 */
#include "bot/MonkeyHands.h"

#include <cstdio>
#include <vector>

#include "engine/Engine.h"
#include "engine/View.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Widget.h"
#include "kit/bot/ScreenPoint.h"

namespace bot {

namespace {

// Buttons that end the game or speak for a grown-up: a child can press them, but the run would
// end there, which is no fault.
constexpr const char* kQuitButtons[] = {"ExitGameQuit", "btnDisAgree"};
constexpr const char* kGateKeyPrefix = "GateKey_";

// Walks up the parents because a hit can land on a child of the button while the name sits on an
// ancestor; a null object gives false.
bool NamedOrInside(const engine::GameObject* object, const std::string& name, bool prefix) {
    for (const engine::GameObject* o = object; o; o = o->parent())
        if (prefix ? o->name().rfind(name, 0) == 0 : o->name() == name) return true;
    return false;
}

std::string Point(engine::Vec2 p) {
    char text[48];
    std::snprintf(text, sizeof text, "(%.0f, %.0f)", p.x, p.y);
    return text;
}

}  // namespace

MonkeyHands::MonkeyHands(std::uint32_t seed, bool mayTypeOnGate)
    : rng_(seed), mayTypeOnGate_(mayTypeOnGate) {}

float MonkeyHands::Uniform(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(rng_);
}

// Collects the points afresh on each call, so the choice follows what the scene offers now. An
// object with both a Selectable and a Collider2D can enter twice and is then twice as likely.
std::optional<engine::Vec2> MonkeyHands::PickTouchable() {
    std::vector<engine::Vec2> points;
    auto& world = engine::Engine::Get().world();
    for (const engine::Selectable* s : world.FindAllOfType<engine::Selectable>())
        if (s->IsInteractable())
            if (const auto* w = s->gameObject().GetComponent<engine::Widget>())
                points.push_back(w->ScreenPosition());
    for (const engine::Collider2D* c : world.FindAllOfType<engine::Collider2D>())
        if (c->enabled())
            if (const std::optional<engine::Vec2> p = TouchPoint(c->gameObject()))
                if (OnScreen(*p)) points.push_back(*p);
    if (points.empty()) return std::nullopt;
    return points[std::uniform_int_distribution<std::size_t>(0, points.size() - 1)(rng_)];
}

engine::Vec2 MonkeyHands::PickPoint() {
    const engine::Vec2 size = engine::View::sizePixels();
    for (int tries = 0; tries < 8; ++tries) {
        std::optional<engine::Vec2> p;
        if (Uniform(0, 1) < 0.5f) p = PickTouchable();
        if (!p) p = engine::Vec2{Uniform(0, size.x), Uniform(0, size.y)};
        // A finger is never quite on the centre.
        const engine::Vec2 jittered{p->x + Uniform(-20, 20), p->y + Uniform(-20, 20)};
        // Tested after the jitter, since a shift of up to 20 pixels each way can carry an allowed
        // point onto a barred button.
        if (!Forbidden(jittered)) return jittered;
    }
    return {size.x / 2, size.y / 2};
}

bool MonkeyHands::Forbidden(engine::Vec2 screen) const {
    const auto hits = engine::Engine::Get().System<engine::UISystem>().RaycastAll(screen);
    if (hits.empty()) return false;
    for (const char* name : kQuitButtons)
        if (NamedOrInside(hits.front(), name, false)) return true;
    return !mayTypeOnGate_ && NamedOrInside(hits.front(), kGateKeyPrefix, true);
}

void MonkeyHands::Frame(float dt, Finger& finger) {
    if (finger.busy()) {
        wasBusy_ = true;
        return;
    }
    if (wasBusy_) {
        wasBusy_ = false;
        pauseLeft_ = Uniform(0.05f, 0.6f);
    }
    // The frame that uses up the pause still returns: with 0.05 s left and frames of 0.02 s, three
    // frames wait and the fourth starts the gesture.
    if (pauseLeft_ > 0) {
        pauseLeft_ -= dt;
        return;
    }
    ++gestures_;
    // Both draws come before the branch, so even a back key uses up a point. The bands give 55%
    // taps, 20% drags, 10% long presses, 11% scribbles and 4% back keys.
    const float roll = Uniform(0, 1);
    const engine::Vec2 at = PickPoint();
    if (roll < 0.55f) {
        finger.Tap(TouchTarget::At(at), Uniform(0.04f, 0.25f));
        last_ = "tap at " + Point(at);
    } else if (roll < 0.75f) {
        const engine::Vec2 to = PickPoint();
        finger.Drag(TouchTarget::At(at), TouchTarget::At(to), Uniform(0.15f, 1.5f),
                    Uniform(0, 0.4f));
        last_ = "drag from " + Point(at) + " to " + Point(to);
    } else if (roll < 0.85f) {
        finger.Tap(TouchTarget::At(at), Uniform(0.8f, 3.0f));
        last_ = "long press at " + Point(at);
    } else if (roll < 0.96f) {
        // A scribble: down, three quick slides, up.
        finger.Press(TouchTarget::At(at));
        for (int i = 0; i < 3; ++i)
            finger.SlideTo(TouchTarget::At(PickPoint()), Uniform(0.1f, 0.5f));
        finger.Release(Uniform(0, 0.2f));
        last_ = "scribble from " + Point(at);
    } else {
        engine::Engine::Get().input().InjectBack();
        last_ = "back key";
        // The back key leaves the finger idle, so the busy check above sets no pause after it and
        // one is set here.
        pauseLeft_ = Uniform(0.2f, 0.8f);
    }
}

}  // namespace bot
