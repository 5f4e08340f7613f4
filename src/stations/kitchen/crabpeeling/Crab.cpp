/*
 * Takes one shell piece through its peeling steps. Update polls the pressed object and hands a hit
 * to Peel, which counts it, plays the clip named after tag and count, and on the last step reports
 * to CrabManager and sets the flag that stops further presses.
 */
#include "stations/kitchen/crabpeeling/Crab.h"

#include "core/TouchProbe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Sequence.h"
#include "engine/physics/Collider2D.h"
#include "presentation/AudioManager.h"
#include "stations/kitchen/crabpeeling/CrabManager.h"
#include "stations/kitchen/crabpeeling/CrabPeelingNames.h"

namespace stations::crabpeeling {

std::string Crab::StepName(const std::string& tag, int step) {
    return "PeelOff" + tag + "_Step" + std::to_string(step);
}

void Crab::Start() {
    if (engine::SkeletonAnimation* bone = crabAnimation.get()) bone->PlayAnimation(kIdleClip, 1);
}

void Crab::Update() {
    if (finished) return;
    if (core::PressedObject() == &gameObject()) Peel();
}

void Crab::Peel() {
    engine::Log("点中" + gameObject().name());
    // A press during a running step counts too and blends straight into the next clip.
    ++touchNum;
    // BuildShellPiece names its clips with the same function, so the object's tag must stay the
    // one it was built with.
    const std::string step = StepName(gameObject().tag(), touchNum);
    PlayAnimation(step);
    engine::Log(step);
    presentation::AudioManager::Instance().PlayEffect("剥东西");
    if (touchNum < kStepsPerPiece) return;
    CrabManager::Instance().FinishedCrab();
    finished = true;
    // Off the crab, it must not catch the taps meant for the pieces it lay over.
    if (auto* area = gameObject().GetComponent<engine::Collider2D>()) area->SetEnabled(false);
    gameObject().StartSequence(engine::Sequence().Wait(kDoneSoundDelaySeconds).Do([] {
        presentation::AudioManager::Instance().PlayEffect("通用动作1");
    }));
}

void Crab::PlayAnimation(const std::string& animName) {
    if (engine::SkeletonAnimation* bone = crabAnimation.get())
        bone->FadeIn(animName, kFadeSeconds, 1);
}

}  // namespace stations::crabpeeling
