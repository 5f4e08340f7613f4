/*
 * Feeds skewers into play one at a time and decides when the skewering act ends. A full skewer
 * comes in through FinishedFork, which gives it a storage slot and counts it; once it has arrived
 * there it calls IsFinished, which spawns the next one or switches to the grill. The count
 * finishedFork drives both steps, as index of the next free slot and as the test for the end.
 */
#include "stations/kitchen/skewer/ForkManager.h"

#include <algorithm>

#include "core/TouchProbe.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "kit/Station.h"
#include "kit/order/SushiMakeTimer.h"
#include "presentation/AudioManager.h"
#include "stations/kitchen/skewer/FoodsManager.h"
#include "stations/kitchen/skewer/Kitchen.h"
#include "stations/kitchen/skewer/SkewerNames.h"

namespace stations::skewer {

namespace {

// The skewering act is timed on its own: its time is recorded with one allowance, and the
// timer is held (not cleared) so that the roasting act goes on from the dish's running total.
void RecordSkeweringTime() {
    if (kit::Station::exists() && !kit::Station::Instance().measuresTime) return;
    if (!kit::SushiMakeTimer::exists()) return;
    kit::SushiMakeTimer& timer = kit::SushiMakeTimer::Instance();
    timer.RecordTime();
    timer.PauseTimer();
}

}  // namespace

// With nothing stored yet, IsFinished spawns the first skewer.
void ForkManager::Start() {
    IsFinished();
}

bool ForkManager::PressOnScene() {
    // Looked at once a frame, whichever skewer asks first.
    const std::uint64_t frame = engine::Engine::Get().clock().frameCount();
    // The frame number starts at UINT64_MAX, so the first call looks too. The release test comes
    // last, so a touch no longer held ends the press even in the frame it began.
    if (frame != pressCheckedFrame_) {
        pressCheckedFrame_ = frame;
        if (core::TouchPressed()) pressOnScene_ = true;
        if (!core::TouchHeld()) pressOnScene_ = false;
    }
    return pressOnScene_;
}

void ForkManager::OnDestroy() {
    // The fire sound is looped, so leaving in the middle of the roasting has to stop it.
    if (presentation::AudioManager::exists())
        presentation::AudioManager::Instance().StopEffect("火焰");
}

void ForkManager::IsFinished() {
    // The arriving skewer is already counted: with 3 storage slots, counts 0 to 2 spawn a skewer
    // and 3 goes on to the grill.
    if (finishedFork < static_cast<int>(forkContainers.size())) {
        SpawnFork();
        return;
    }
    engine::Log("skewer: every storage slot holds a skewer, to the grill");
    curFork = {};
    FoodsManager::Instance().ForkFinished();
    // Holds the timer while the skewers travel; BeginRoasting starts it again.
    RecordSkeweringTime();
    Kitchen::Instance().RoastFood();
    MoveForkToRoast();
}

void ForkManager::SpawnFork() {
    if (!prefFork) {
        engine::LogWarning("skewer: no skewer template");
        return;
    }
    engine::GameObject& root = prefFork();
    root.SetName(std::string(kForkPrefix) + std::to_string(finishedFork));
    root.SetParent(&gameObject(), false);
    curFork = root.GetComponent<Fork>();
    if (!curFork) engine::LogWarning("skewer: skewer template without Fork");
}

void ForkManager::FinishedFork(Fork& fork) {
    if (forkContainers.empty()) return;
    if (finishedFork >= static_cast<int>(forkContainers.size())) return;
    engine::GameObject* slot = forkContainers[static_cast<std::size_t>(finishedFork)].get();
    if (!slot) return;
    fork.Finished(*slot);
    listForkFinished.emplace_back(&fork);
    // Counted when the skewer sets off, not when it arrives, so IsSaveFork is already true on the
    // way.
    ++finishedFork;
}

bool ForkManager::IsSaveFork(const Fork& fork) const {
    return std::any_of(listForkFinished.begin(), listForkFinished.end(),
                       [&](const engine::Ref<Fork>& f) { return f.get() == &fork; });
}

// Built anew on each call, leaving out destroyed skewers, so an index into it holds only while no
// skewer goes.
std::vector<Fork*> ForkManager::FilledForks() const {
    std::vector<Fork*> out;
    for (const engine::Ref<Fork>& f : listForkFinished)
        if (Fork* fork = f.get()) out.push_back(fork);
    return out;
}

int ForkManager::FilledSlotCount() const {
    int count = 0;
    for (const Fork* fork : FilledForks()) count += fork->slotCount();
    return count;
}

}  // namespace stations::skewer
