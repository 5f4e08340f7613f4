/*
 * Runs a carried piece from waiting to eaten. ReadyToEat() waits, MoveToMouth() sets the
 * animator's bool, the Eat state's first event starts the flight, and its end event destroys the
 * holder. Build() must have wired the animator first, since without one MoveToMouth() does
 * nothing.
 */
#include "kit/carried/SushiToEat.h"

#include "engine/Sequence.h"
#include "engine/tween/Tween.h"

namespace kit {

namespace {
// Shared by the Eat state and both tweens, so the piece is removed just as its flight ends.
constexpr float kEatSeconds = 0.5f;
constexpr float kMouthHeight = 1.25f;  // above the plate, world units
}  // namespace

void SushiToEat::ReadyToEat() {
    // The piece may be destroyed during the wait; the reference then tests false and the step is
    // skipped.
    engine::Ref<SushiToEat> self(this);
    gameObject().StartSequence(engine::Sequence().Wait(kEatDelaySeconds).Do([self] {
        if (self) self->MoveToMouth();
    }));
}

void SushiToEat::MoveToMouth() {
    if (engine::Animator* a = animator.get()) a->SetBool(kEatParameter, true);
}

void SushiToEat::EatOver() {
    gameObject().Destroy();
}

SushiToEat& SushiToEat::Build(engine::GameObject& holder) {
    auto& piece = holder.AddComponent<SushiToEat>();
    auto& anim = holder.AddComponent<engine::Animator>();
    anim.AddState("Carried", 1.0f);
    anim.AddState("Eat", kEatSeconds, false);
    anim.AddTransition("", "Eat", {engine::Animator::BoolIs(kEatParameter, true)});
    // The flight moves the holder itself, which a pose may not, so it is a tween started by
    // the state's first event.
    anim.AddEvent("Eat", 0.0f, "EatStart");
    anim.AddEndEvent("Eat", "EatOver");
    engine::Ref<SushiToEat> self(&piece);
    anim.RegisterEvent(
        "EatStart",
        [self] {
            if (!self) return;
            engine::GameObject& o = self->gameObject();
            // The target is taken from where the holder is when eating starts.
            engine::Tween::MoveLocal(
                o, o.transform().localPosition + engine::Vec3{0, kMouthHeight, 0}, kEatSeconds)
                .SetEase(engine::Ease::InCubic);
            engine::Tween::Scale(o, 0.1f, kEatSeconds).SetEase(engine::Ease::InCubic);
        },
        &piece);
    anim.RegisterEvent(
        "EatOver",
        [self] {
            if (self) self->EatOver();
        },
        &piece);
    piece.animator = &anim;
    return piece;
}

}  // namespace kit
