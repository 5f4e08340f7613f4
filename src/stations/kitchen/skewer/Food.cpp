/*
 * Carries one ingredient from its throw to the grill. It flies in from a side, spinning, until it
 * either leaves the screen or meets the current skewer in mid-thrust; then it slides into its slot
 * and is roasted by fading in a cooked picture. While in flight it listens for eventForkFinished,
 * which removes it; being caught ends that listening. FoodsManager is asked for a new food whether
 * this one is lost or caught.
 */
#include "stations/kitchen/skewer/Food.h"

#include <algorithm>
#include <cmath>

#include "core/Random.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/physics/Collider2D.h"
#include "stations/kitchen/skewer/FoodsManager.h"
#include "stations/kitchen/skewer/Fork.h"
#include "stations/kitchen/skewer/ForkManager.h"
#include "stations/kitchen/skewer/SeasonBrushManager.h"
#include "stations/kitchen/skewer/SkewerNames.h"

namespace stations::skewer {

namespace {

float Dt() {
    return engine::Engine::Get().clock().deltaTime();
}

int PlusOrMinusOne() {
    return core::Random::Range(0, 2) == 0 ? 1 : -1;
}

}  // namespace

void Food::Start() {
    // Throw sets the velocity that the push below uses, so it has to come first; a food with stay
    // set skips it and is not subscribed to eventForkFinished either.
    if (!stay) Throw();
    if (engine::GameObject* show = objShow.get()) show->SetActive(true);
    if (engine::GameObject* food = objFood.get()) food->SetActive(false);
    if (engine::Rigidbody2D* body = rb2d.get())
        body->AddForce(velocity * kThrowForce, engine::ForceMode2D::Force);
    SetRoastedAlpha(0);
}

void Food::Throw() {
    const int a = core::Random::Range(12, 14);  // 12 or 13: just off screen
    const int side = PlusOrMinusOne();          // right or left edge
    rotateDt = PlusOrMinusOne();
    const int c = core::Random::Range(-4, 4);  // -4 .. 3
    transform().SetPosition({static_cast<float>(side * a), static_cast<float>(c), 0});
    const float v = core::Random::Range(0.5f, std::max(0.5f, maxMoveSpeed));
    // The sign is turned against the side, so the throw heads inwards: from the right edge with v
    // 0.5 it is (-5, 15).
    velocity = {-10.0f * static_cast<float>(side) * v, 15.0f};
    Subscribe();
}

void Food::Subscribe() {
    // An id of 0 means not subscribed; the check keeps a second call from adding a second
    // listener.
    if (listenerId_ != 0) return;
    engine::Ref<Food> self(this);
    listenerId_ = FoodsManager::Instance().eventForkFinished.AddListener(
        [self] {
            if (self) self->Stop();
        },
        this);
}

void Food::Unsubscribe() {
    if (listenerId_ == 0) return;
    if (FoodsManager::exists())
        FoodsManager::Instance().eventForkFinished.RemoveListener(listenerId_);
    listenerId_ = 0;
}

void Food::OnDestroy() {
    Unsubscribe();
}

void Food::Update() {
    switch (foodState) {
        case FoodState::hover:
            UpdateHover();
            break;
        case FoodState::waitToBeCatch:
            UpdateWaitToBeCatch();
            break;
        case FoodState::beCatch:
            break;
    }
}

void Food::UpdateHover() {
    transform().localEulerAngles.z += Dt() * rotateSpeed * static_cast<float>(rotateDt);
}

void Food::UpdateWaitToBeCatch() {
    engine::GameObject* slot = objContainer.get();
    if (!slot) return;
    const engine::Vec3 from = transform().position();
    const engine::Vec3 to = slot->transform().position();
    if (engine::Vec2::Distance(from.xy(), to.xy()) <= kOnSlotUnits) {
        BeCatch();
        return;
    }
    // A share of the remaining way per frame, so the slide slows down near the slot: at 0.2, a gap
    // of 10 becomes 8, then 6.4. The cap of 1 keeps a long frame from overshooting. The slot's
    // position is read afresh each frame, so a moving skewer is followed.
    const float k = std::min(1.0f, Dt() * kSlideRate);
    transform().SetPosition(from + (to - from) * k);
}

void Food::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.CompareTag(kAirWallTag)) {
        LeaveScreen();
        return;
    }
    TryCatch(other);
    TryBrush(other);
}

// A food that was already touching the resting skewer when the thrust began is caught too:
// the thrust passes through it.
void Food::OnTriggerStay2D(engine::Collider2D& other) {
    TryCatch(other);
}

void Food::LeaveScreen() {
    // The object can still be touched while its destruction is pending, and a second wall contact
    // in that time must not make another food.
    if (gameObject().destroyPending()) return;
    FoodsManager& foods = FoodsManager::Instance();
    foods.MakeFood();
    Unsubscribe();
    foods.RemoveFood(*this);
    gameObject().Destroy();
}

void Food::TryCatch(engine::Collider2D& other) {
    // Both trigger callbacks lead here, so contacts repeat; once WaitToBeCatch has set the slot
    // and the state, later ones stop at this line.
    if (!other.CompareTag(kForkTag) || foodState != FoodState::hover || objContainer) return;
    Fork* fork = ForkManager::Instance().GetCurFork();
    if (!fork || fork->IsFullContainer() || !fork->IsAttack()) return;
    FoodsManager& foods = FoodsManager::Instance();
    foods.MakeFood();
    // The standing lesson food was never thrown, so it is not in the list yet; once on a
    // skewer it roasts and is served like every other piece.
    if (stay) foods.AddFood(*this);
    toFork = fork;
    fork->ForkFood(*this);
    // From here eventForkFinished must no longer reach this piece, or Stop would destroy it on the
    // skewer.
    Unsubscribe();
}

void Food::TryBrush(engine::Collider2D& other) {
    if (!other.CompareTag(kBrushTag)) return;
    if (ForkManager::Instance().GetCurRoastProgress() != 1) return;
    // A piece on no skewer has nowhere to report its layer to.
    Fork* fork = toFork.get();
    if (!fork) return;
    if (SeasonBrush* brush = SeasonBrushManager::Instance().GetBrush(SeasonBrushType::soyBrush))
        brush->DoSomething(gameObject(), *fork);
}

void Food::WaitToBeCatch(engine::GameObject& slot) {
    if (engine::GameObject* show = objShow.get()) show->SetActive(false);
    if (engine::GameObject* food = objFood.get()) food->SetActive(true);
    objContainer = &slot;
    // Velocity and gravity are cleared, or physics would pull against the slide to the slot.
    if (engine::Rigidbody2D* body = rb2d.get()) {
        body->SetVelocity({});
        body->SetGravityScale(0);
    }
    if (engine::Animator* a = animator.get()) a->SetInteger(kStateParameter, 0);
    foodState = FoodState::waitToBeCatch;
}

void Food::Stop() {
    Unsubscribe();
    if (FoodsManager::exists()) FoodsManager::Instance().RemoveFood(*this);
    gameObject().Destroy();
}

float Food::roastedAlpha() const {
    const engine::SpriteRenderer* up = cookedSpriteUp.get();
    return up ? up->color.a : 0.0f;
}

void Food::SetRoastedAlpha(float alpha) {
    engine::SpriteRenderer* up = cookedSpriteUp.get();
    if (!up) return;
    up->color.a = alpha;
    if (engine::SpriteRenderer* down = cookedSpriteDown.get()) down->color = up->color;
}

void Food::NextRoastPhase() {
    ++roastPhase;
    engine::Log("roastPhase " + std::to_string(roastPhase));
    WaitToRoast(Dt(), roastPhase);
}

// Fades towards curPhase / stages in small steps, each one queueing the next. The same seconds
// serve as the wait and as the added alpha, so alpha grows by about 1 per second: with 4 stages,
// phase 1 ends at 0.25 after about a quarter of a second.
void Food::WaitToRoast(float seconds, int curPhase) {
    engine::Ref<Food> self(this);
    gameObject().StartSequence(engine::Sequence().Wait(seconds).Do([self, seconds, curPhase] {
        if (!self) return;
        const int stages = ForkManager::exists() ? ForkManager::Instance().GetMaxRoastProgress()
                                                 : ForkManager::kMaxRoastProgress;
        const float target = static_cast<float>(curPhase) / static_cast<float>(std::max(1, stages));
        const float b = self->roastedAlpha() + seconds;
        if (target > b) {
            self->SetRoastedAlpha(b);
            self->WaitToRoast(Dt(), curPhase);
        } else {
            self->SetRoastedAlpha(target);
        }
    }));
}

}  // namespace stations::skewer
