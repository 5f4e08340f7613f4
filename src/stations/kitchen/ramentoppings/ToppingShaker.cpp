/*
 * Lets a shaker be dragged until it touches the bowl, then empties it without further input. The
 * touch fixes it above the bowl and starts a chain in which CreateDecorations drops a handful,
 * lowers wholeTime and schedules itself again. When the count has run out, the chain ends by
 * raising the manager's finishBottle, which is what moves the station on. Draw orders are shared
 * with the manager, so that bits lie over the shaker.
 */
#include "stations/kitchen/ramentoppings/ToppingShaker.h"

#include "core/Random.h"
#include "core/TouchProbe.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "presentation/AudioManager.h"
#include "presentation/VoiceManager.h"
#include "stations/kitchen/ramentoppings/RamenToppingsManager.h"
#include "stations/kitchen/ramentoppings/RamenToppingsNames.h"

namespace stations::ramentoppings {

namespace {

const char* StateName(ToppingShaker::BottleState state) {
    switch (state) {
        case ToppingShaker::BottleState::wait:
            return "wait";
        case ToppingShaker::BottleState::moving:
            return "moving";
        case ToppingShaker::BottleState::disable:
            break;
    }
    return "disable";
}

}  // namespace

void ToppingShaker::Start() {
    if (!Voice.empty()) presentation::VoiceManager::Instance().PlayVoices(Voice);
}

void ToppingShaker::SetState(BottleState state) {
    bottleState = state;
    // Logged when it changes (not every frame).
    engine::Log(gameObject().name() + " " + StateName(state));
}

void ToppingShaker::Update() {
    // Two separate tests, not an else: a press turns wait into moving, and the shaker then follows
    // the finger within the same frame.
    if (bottleState == BottleState::wait) UpdateWait();
    if (bottleState == BottleState::moving) UpdateMoving();
}

void ToppingShaker::UpdateWait() {
    if (core::PressedObject() != &gameObject()) return;
    presentation::AudioManager::Instance().PlayEffect("按钮");
    engine::Log("点中" + gameObject().name());
    defaultPos = transform().position();
    SetState(BottleState::moving);
}

void ToppingShaker::UpdateMoving() {
    const engine::Vec2 at = core::TouchWorldPoint();
    transform().SetPosition({at.x, at.y, 0});
    if (core::TouchHeld()) return;
    transform().SetPosition(engine::MoveTowards(transform().position(), defaultPos, step));
    transform().localEulerAngles = {};
    SetState(BottleState::wait);
}

// Accepted while waiting as well as while dragged; only a shaker that has landed ignores the bowl.
// The disable state set at the end also stops Update from pulling it back to the finger.
void ToppingShaker::OnTriggerEnter2D(engine::Collider2D& other) {
    if (bottleState == BottleState::disable || !other.CompareTag(kBowlTag)) return;
    DropItem(other.gameObject());
    CreateDecorations();
    if (engine::ParticleBurst* bits = ps.get()) bits->Play();
    SetState(BottleState::disable);
}

void ToppingShaker::DropItem(engine::GameObject& go) {
    // Turned off before the move, so that neither landing nor swaying can touch the bowl again.
    if (auto* area = gameObject().GetComponent<engine::Collider2D>()) area->SetEnabled(false);
    transform().SetPosition(go.transform().position() + kOverBowl);
    transform().SetRotationZ(kTiltDegrees);
    if (RamenToppingsManager* manager = RamenToppingsManager::Instance())
        manager->RaiseToTop(gameObject());
    // With the bowl at the origin the shaker hangs at x -2 and sways to 2 and back, 0.8 s each
    // way, without end. The target is a world x, so it would not follow a bowl placed elsewhere.
    engine::Tween::MoveX(gameObject(), kSwayToX, kSwaySeconds)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

// With wholeTime 3, handfuls fall at 0, 0.8 and 1.6 s, and the call at 2.4 s finds 0 and reports
// the shaker empty. That last call schedules nothing, so finishBottle rises once per shaker.
void ToppingShaker::CreateDecorations() {
    RamenToppingsManager* manager = RamenToppingsManager::Instance();
    if (wholeTime <= 0) {
        if (manager) ++manager->finishBottle;
        return;
    }
    engine::GameObject* parent = holder.get();
    const int kinds = static_cast<int>(needObjPrefabs.size());
    // Without a usable template no bits appear, but the countdown below still runs and the station
    // can still finish.
    if (kinds > 1) {
        for (int i = 0; i < needNumOnce; ++i) {
            const auto pick = static_cast<std::size_t>(core::Random::Range(1, kinds));
            if (!needObjPrefabs[pick]) continue;
            engine::GameObject& bit = needObjPrefabs[pick]();
            bit.SetParent(parent, false);
            // Set after parenting, so this is the final world position. The farthest corner, (2,
            // 2), is about 2.83 from the origin, inside the bowl's radius of 3.3.
            bit.transform().SetPosition({core::Random::Range(-kScatter, kScatter),
                                         core::Random::Range(-kScatter, kScatter), 0});
            if (manager) {
                // If the shaker was raised to 41, every bit gets 42. The shared order is then set
                // back to 41, so later handfuls get 42 too.
                const int order = manager->orderInLayer + 1;
                for (engine::Renderer* picture :
                     bit.GetComponentsInChildren<engine::Renderer>(true))
                    picture->sortingOrder = order;
            }
        }
        // The bits lie just above the shaker, which is what was raised last.
        if (manager) {
            if (const auto* own = gameObject().GetComponentInChildren<engine::Renderer>(true))
                manager->orderInLayer = own->sortingOrder;
        }
    }
    --wholeTime;
    engine::Log(std::to_string(wholeTime));
    engine::Ref<ToppingShaker> self(this);
    coroutine = gameObject().StartSequence(engine::Sequence().Wait(createTimeSpan).Do([self] {
        if (self) self->CreateDecorations();
    }));
}

}  // namespace stations::ramentoppings
