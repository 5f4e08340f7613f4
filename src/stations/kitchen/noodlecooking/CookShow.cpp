/*
 * Advances the pot's cooked time and turns it into ingredient pauses, a progress bar and the
 * station's completion. cookShowState gates everything: OpenFire moves it to `add`, and only then
 * does Update let the clock run. ReachPhase stops the clock for an ingredient, AddCookFood starts
 * the delay that leads to AfterFoodAdded, and that sets it running again. FinishCooking ends the
 * cycle.
 */
#include "stations/kitchen/noodlecooking/CookShow.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Sequence.h"
#include "kit/Station.h"
#include "presentation/AudioManager.h"
#include "presentation/TipsDirection.h"
#include "presentation/TipsFinger.h"
#include "presentation/VoiceManager.h"
#include "stations/kitchen/noodlecooking/CookFood.h"
#include "stations/kitchen/noodlecooking/CookHandler.h"
#include "stations/kitchen/noodlecooking/FirePointMove.h"
#include "stations/kitchen/noodlecooking/TimerPointer.h"

namespace stations::noodlecooking {

void CookShow::Start() {
    // Without a moment left to wait for, the pot simply cooks to the end.
    IsTheLastCookItem = cookPhaseData.empty();
    // The left edge has to be taken before the first DrawProgress, which moves and resizes the
    // bar. A bar centred on 0 with a width of 4 gives -2.
    if (engine::SpriteRenderer* bar = spriteRenderer.get()) {
        progressLeft_ = bar->transform().localPosition.x - progressWidth / 2;
        progressKnown_ = true;
    }
    DrawProgress();
    if (engine::GameObject* button = objBtnOpen.get())
        presentation::TipsFinger::Create().Show(button->transform().position().xy() +
                                                kFingerOffset);
}

void CookShow::OpenFire(engine::SpriteRenderer* img) {
    presentation::AudioManager::Instance().PlayEffect("按钮");
    if (cookShowState != CookShowState::disable) return;
    cookShowState = CookShowState::add;
    if (img) img->color = kLitTint;
    presentation::TipsFinger::Create().Close();
    // The heat game starts now: how to keep the pot cooking.
    presentation::VoiceManager::Instance().PlayVoices(std::string(kHeatVoice));
}

void CookShow::Update() {
    if (cookShowState == CookShowState::add) UpdateAdd();
}

// ReachPhase may set the clock back, so drawing and the check for the end come after it.
void CookShow::UpdateAdd() {
    curCookTime = std::min(totalCookTime, curCookTime + engine::Engine::Get().clock().deltaTime());
    if (!IsTheLastCookItem) ReachPhase();
    DrawProgress();
    if (curCookTime >= totalCookTime) FinishCooking();
}

void CookShow::ReachPhase() {
    const CookPhaseData* entry = GetCurCookPhaseData();
    if (!entry) {
        // The table ended on a moment without an ingredient: nothing is left to wait for.
        IsTheLastCookItem = true;
        return;
    }
    if (curCookTime < entry->addTime) return;
    // Drops the frame's overshoot: 10.01 becomes 10 for a moment due at 10. The table therefore
    // has to rise in addTime, or a later entry would turn the clock back.
    curCookTime = entry->addTime;
    engine::Log("到达放材料时间");
    // The state stays `add`, so cooking runs on and the next entry is looked at in the next frame.
    if (!entry->prefObj) {
        NextCookPhase();
        return;
    }
    engine::GameObject& food = entry->prefObj();
    presentation::TipsDirection::Create().Show(food.transform().position().xy() + kPointerOffset,
                                               presentation::TipsDirectionType::left);
    cookShowState = CookShowState::waitToAddFood;
}

// Growing the width alone would spread the bar both ways, so its centre moves along: with the left
// edge at -2 and a full width of 4, half the time gives a width of 2 centred on -1. A total of
// zero counts as full.
void CookShow::DrawProgress() {
    engine::SpriteRenderer* bar = spriteRenderer.get();
    if (!bar || !progressKnown_) return;
    const float fraction = totalCookTime > 0 ? curCookTime / totalCookTime : 1;
    bar->size.x = fraction * progressWidth;
    bar->transform().localPosition.x = progressLeft_ + bar->size.x / 2;
}

void CookShow::FinishCooking() {
    engine::Log("烹调结束");
    FirePointMove::Instance().Stop();
    CookHandler::Instance().Cooked();
    TimerPointer::Instance().Pause();
    // Set before Complete, so IsCooked already holds then, and Update does not come here again.
    cookShowState = CookShowState::cooked;
    kit::Station::Instance().Complete();
}

void CookShow::AddCookFood(CookFood& cookFood, float animationTime) {
    listCookFood.emplace_back(&cookFood);
    engine::Log("加入材料完毕，等待动画");
    // The station or the food may be gone when the wait ends, so the step holds Refs and tests
    // them.
    engine::Ref<CookShow> self(this);
    engine::Ref<CookFood> food(&cookFood);
    gameObject().StartSequence(engine::Sequence().Wait(animationTime).Do([self, food] {
        if (self) self->AfterFoodAdded(food.get());
    }));
}

void CookShow::AfterFoodAdded(CookFood* food) {
    engine::Log("动画播放完毕，开始控制火候点");
    std::erase_if(listCookFood,
                  [food](const engine::Ref<CookFood>& f) { return !f || f.get() == food; });
    if (food) food->FinishedAdd();
    NextCookPhase();
    // After the last of three entries the index goes from 3 back to 2; IsTheLastCookItem keeps
    // that entry from coming due again.
    if (curPhaseIndex >= static_cast<int>(cookPhaseData.size())) {
        curPhaseIndex = std::max(0, static_cast<int>(cookPhaseData.size()) - 1);
        IsTheLastCookItem = true;
        engine::Log("这是最后一个材料");
    }
    // Cooking goes on whether or not the marker is on the zone, until it next leaves it.
    cookShowState = CookShowState::add;
}

// The marker also crosses the zone while an ingredient is awaited or the pot is done. Accepting
// only `wait` here, and only `add` in Wait, keeps those states untouched.
void CookShow::AddCookTime() {
    if (cookShowState == CookShowState::wait) cookShowState = CookShowState::add;
}

void CookShow::Wait() {
    if (cookShowState == CookShowState::add) cookShowState = CookShowState::wait;
}

const CookPhaseData* CookShow::GetCurCookPhaseData() const {
    if (curPhaseIndex < 0 || curPhaseIndex >= static_cast<int>(cookPhaseData.size()))
        return nullptr;
    return &cookPhaseData[static_cast<std::size_t>(curPhaseIndex)];
}

}  // namespace stations::noodlecooking
