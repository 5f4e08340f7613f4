// The roasting half of ForkManager: the skewers onto the grill, the three seasoning stages,
// the end of the fire and the hand-over to the carried food.
#include <string>

#include "engine/Log.h"
#include "engine/tween/Tween.h"
#include "kit/Station.h"
#include "kit/carried/SushiContainers.h"
#include "kit/order/SushiMakeTimer.h"
#include "presentation/AudioManager.h"
#include "stations/kitchen/skewer/FoodsManager.h"
#include "stations/kitchen/skewer/ForkManager.h"
#include "stations/kitchen/skewer/RoastFire.h"
#include "stations/kitchen/skewer/RoastTips.h"
#include "stations/kitchen/skewer/SeasonBrushManager.h"

namespace stations::skewer {

namespace {

void PlayEffect(const char* name, bool loop = false) {
    presentation::AudioManager::Instance().PlayEffect(name, loop);
}

}  // namespace

// Only the first skewer is raised here; the later ones are raised as the one before them lands.
void ForkManager::MoveForkToRoast() {
    curMoveForkIndex = 0;
    std::vector<Fork*> forks = FilledForks();
    if (forks.empty()) {
        engine::LogWarning("skewer: no filled skewer to roast");
        return;
    }
    forks.front()->MaxOrder();
    MoveFork();
}

// Moves the skewer at curMoveForkIndex and, from its landing, calls itself for the next, so only
// one travels at a time. Without a skewer or grill slot at that index the roasting begins with the
// skewers already placed.
void ForkManager::MoveFork() {
    const std::vector<Fork*> forks = FilledForks();
    const auto i = static_cast<std::size_t>(curMoveForkIndex);
    if (i >= forks.size() || i >= roastContainers.size() || !roastContainers[i]) {
        engine::LogWarning("skewer: no grill slot for skewer " + std::to_string(i + 1));
        BeginRoasting();
        return;
    }
    Fork& fork = *forks[i];
    engine::GameObject& root = fork.gameObject();
    engine::Vec3 to = roastContainers[i]->transform().position();
    to.z = 0;
    // Move and scale last equally long, so the landing can hang on the scale tween alone.
    engine::Tween::Move(root, to, kToGrillSeconds).SetEase(engine::Ease::Linear);
    engine::Ref<ForkManager> self(this);
    engine::Ref<Fork> moved(&fork);
    // It grows back from the small size of its storage slot.
    engine::Tween::Scale(root, 1.0f, kToGrillSeconds).OnComplete([self, moved] {
        // Either object may be destroyed during the 0.8 seconds of the tween, so both are checked
        // before use.
        if (!self || !moved) return;
        engine::GameObject& o = moved->gameObject();
        engine::Tween::PunchScale(o, {kLandPunch, kLandPunch, kLandPunch}, kLandPunchSeconds, 10,
                                  1);
        PlayEffect("摆1");
        moved->NormalOrder();
        moved->WaitToRoast();
        // The index now counts the landed skewers: with 3, landings 1 and 2 send off the next and
        // landing 3 begins the roasting.
        ++self->curMoveForkIndex;
        const std::vector<Fork*> left = self->FilledForks();
        if (self->curMoveForkIndex < static_cast<int>(left.size())) {
            left[static_cast<std::size_t>(self->curMoveForkIndex)]->MaxOrder();
            self->MoveFork();
        } else {
            self->BeginRoasting();
        }
    });
}

void ForkManager::BeginRoasting() {
    // Leaving the wait state below makes this run only once, whichever path of MoveFork leads
    // here.
    if (forkManagerState != ForkManagerState::wait) return;
    SeasonBrushManager::Instance().InitBrush(SeasonBrushType::soyBrush);
    RoastTips::Instance().ShowTips(0);
    if (kit::Station::exists()) kit::Station::Instance().StartTimer();
    forkManagerState = ForkManagerState::roast;
    PlayEffect("火焰", true);
}

// Stages count from 1 and brush types from 0, so stage 1 takes type value 0. The order of
// SeasonBrushType must therefore follow the order of the stages.
SeasonBrush* ForkManager::StageBrush() const {
    return SeasonBrushManager::Instance().GetBrush(
        static_cast<SeasonBrushType>(curRoastProgress - 1));
}

void ForkManager::RoastFinishedCurPhaseFork() {
    // Counts up to the number of grill slots, so a stage ends only when as many skewers report.
    // With 3 slots the first two calls just count and the third starts the roasting time.
    const int skewers = static_cast<int>(roastContainers.size());
    if (curRoastPhaseFinishedCount >= skewers) return;
    ++curRoastPhaseFinishedCount;
    if (curRoastPhaseFinishedCount < skewers) return;
    engine::Log("全部蘸上了酱油，开始计时4秒");
    // This only starts the wait; the tips and the brush go at once, while the layers stay on until
    // the time is up.
    WaitRoast(roastTime);
    RoastTips::Instance().CloseTips();
    if (SeasonBrush* brush = StageBrush()) brush->RemoveBrush();
    curRoastPhaseFinishedCount = 0;
}

// The stage number does not change during the wait, so StageBrush still finds the brush whose
// layers are to fade. Those fades report to SoyRemoveOver, which opens the next stage.
void ForkManager::WaitRoast(float seconds) {
    engine::Ref<ForkManager> self(this);
    gameObject().StartSequence(engine::Sequence().Wait(seconds).Do([self] {
        if (!self) return;
        if (SeasonBrush* brush = self->StageBrush()) brush->RemoveSeason();
        FoodsManager::Instance().NextRoastPhase();
    }));
}

void ForkManager::SoyRemoveOver(Soy& /*soy*/) {
    ++soyRemoveOver;
    // One layer is expected for each slot of the filled skewers: 3 skewers with 3 slots each need
    // 9 calls, and the ninth moves on.
    if (soyRemoveOver < FilledSlotCount()) return;
    engine::Log("酱归零");
    NextRoastProgress();
    soyRemoveOver = 0;
}

void ForkManager::NextRoastProgress() {
    engine::Log("开启下一关" + std::to_string(curRoastProgress));
    ++curRoastProgress;
    // The number has already gone up: after stage 1 it is 2, which takes brush type 1 and tip 1.
    // After stage 3 it is 4, past the maximum, and the closing steps below run.
    if (curRoastProgress <= maxRoastProgress) {
        SeasonBrushManager::Instance().InitBrush(
            static_cast<SeasonBrushType>(curRoastProgress - 1));
        RoastTips::Instance().ShowTips(curRoastProgress - 1);
        return;
    }
    // Set back to the last stage, so that GetCurRoastProgress and StageBrush stay in range after
    // the end.
    curRoastProgress = maxRoastProgress;
    engine::Log("恭喜完成全部步骤！");
    presentation::AudioManager::Instance().StopEffect("火焰");
    // With the touch areas off, no further touch can season a skewer while the hand-over is
    // awaited.
    RemoveCollider();
    FoodsManager::Instance().RemoveCollider();
    // The time is recorded when the station completes; the timer is held until then.
    if (kit::SushiMakeTimer::exists()) kit::SushiMakeTimer::Instance().PauseTimer();
    RoastFire::Instance().Stop();
    forkManagerState = ForkManagerState::roastOver;
    WaitToRemoveFire(kHandOverSeconds);
}

void ForkManager::RemoveCollider() {
    for (Fork* fork : FilledForks())
        for (const engine::ObjectHandle& area : {fork->objCollision, fork->objCollisionRoast})
            if (engine::GameObject* a = area.get()) a->SetActive(false);
}

// The fire has already been stopped by NextRoastProgress; what waits here is the hand-over.
void ForkManager::WaitToRemoveFire(float seconds) {
    engine::Ref<ForkManager> self(this);
    gameObject().StartSequence(engine::Sequence().Wait(seconds).Do([self] {
        if (self) self->HandOver();
    }));
}

void ForkManager::HandOver() {
    kit::SushiContainers& carried = kit::SushiContainers::Instance();
    // The skewers are pushed before Complete, so the carried food is filled by the time the
    // station completes.
    for (Fork* fork : FilledForks()) carried.PushSushi(fork->gameObject());
    kit::Station::Instance().Complete();
}

}  // namespace stations::skewer
