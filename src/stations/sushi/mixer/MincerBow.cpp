/*
 * Moves the bowl from its resting place to the blender and hands over to Mincer. A press starts
 * the drag, a release puts the bowl back, and touching the blender starts the pour. The end of the
 * pour clip, not arrival at pourPos, closes the lid and removes the bowl.
 */
#include "stations/sushi/mixer/MincerBow.h"

#include "core/TouchProbe.h"
#include "engine/Log.h"
#include "engine/Motion.h"
#include "kit/StuckHand.h"
#include "presentation/TipsDirection.h"
#include "stations/sushi/mixer/Mincer.h"
#include "stations/sushi/mixer/MixerNames.h"

namespace stations::mixer {

void MincerBow::Start() {
    // Must be stored before Idle, which starts its hint there; a release also returns the bowl to
    // it.
    originPos = transform().position();
    if (engine::SkeletonAnimation* bone = bowBone.get())
        bone->onComplete.AddListener([this](const std::string& clip) { FinishedAnimation(clip); },
                                     this);
    Idle();
}

void MincerBow::Idle() {
    if (engine::SkeletonAnimation* bone = bowBone.get()) bone->PlayAnimation(mixer::kIdleClip, 1);
    bowState = BowState::idle;
    // A hand slides from the bowl to the blender's jar until the bowl is taken.
    presentation::TipsDirection::Create().Show(originPos.xy(), JarPoint());
    // Withdraws the drag that UpdateMove announced, as Idle also runs after a release.
    kit::StuckHand::Create().ExpectNothing();
}

void MincerBow::Pour() {
    if (engine::SkeletonAnimation* bone = bowBone.get()) bone->PlayAnimation(mixer::kPourClip, 1);
    // Leaving `move` stops the bowl following the finger and keeps further contacts from pouring
    // again.
    bowState = BowState::pour;
    presentation::TipsDirection::Create().Close();
    kit::StuckHand::Create().ExpectNothing();
}

engine::Vec2 MincerBow::JarPoint() const {
    const Mincer& blender = Mincer::Instance();
    const auto* jar = blender.gameObject().GetComponent<engine::Collider2D>();
    // The collider's offset is local to the blender: for an unturned, unscaled blender at (1, 0),
    // an offset of (0, 0.1) gives (1, 0.1). Without a box, its origin serves.
    return blender.transform().TransformPoint(jar ? jar->offset : engine::Vec2{});
}

void MincerBow::Update() {
    switch (bowState) {
        case BowState::idle:
            UpdateIdle();
            break;
        case BowState::move:
            UpdateMove();
            break;
        case BowState::pour:
            // The result is ignored: once there, the bowl waits for its clip to end.
            engine::StepToward(transform(), pourPos, kPourSpeed);
            break;
        case BowState::finished:
            break;
    }
}

void MincerBow::UpdateIdle() {
    if (core::PressedObject() != &gameObject()) return;
    engine::Log("点中" + gameObject().name());
    presentation::TipsDirection::Create().Close();
    bowState = BowState::move;
}

void MincerBow::UpdateMove() {
    if (core::TouchHeld()) {
        // Repeated each frame, so the expected drag starts from where the bowl is now.
        transform().SetPosition({core::TouchWorldPoint(), 0});
        // Held a while and not brought to the jar: the stuck hand shows the way from here.
        kit::StuckHand::Create().ExpectDrag(transform().position().xy(), JarPoint());
        return;
    }
    transform().SetPosition({originPos.x, originPos.y, 0});
    Idle();
}

void MincerBow::Meet(engine::Collider2D& other) {
    if (bowState == BowState::move && other.CompareTag(mixer::kBlenderTag)) Pour();
}

void MincerBow::FinishedAnimation(const std::string& clip) {
    // The idle clip plays once and ends too; it must not close the lid.
    if (clip != mixer::kPourClip) return;
    Mincer::Instance().LidOn();
    gameObject().Destroy();
}

}  // namespace stations::mixer
