/*
 * Runs a station from its first frame to the hand-over to the next scene. BuildStation creates the
 * phase flow and then the component, filling it from the row; Start lifts the cover, starts the
 * voice and timer and hooks the phase panel. Complete, called directly or by the delayed sequence
 * of CompleteAfter, closes the timing, runs the station's hook and picks the exit. The flags
 * finished_ and completing_ keep a station from being counted twice.
 */
#include "kit/Station.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Sequence.h"
#include "engine/io/Preferences.h"
#include "kit/order/GameManager.h"
#include "kit/order/PhaseFlow.h"
#include "kit/order/ScrollDishTable.h"
#include "kit/order/SushiMakeTimer.h"
#include "presentation/GameUI.h"
#include "presentation/SceneLoader.h"
#include "presentation/SceneNames.h"
#include "presentation/VoiceManager.h"
#include "save/DataManager.h"

namespace kit {

void Station::Start() {
    presentation::SceneLoader::Instance().ShowScene();
    if (!introVoice.empty()) presentation::VoiceManager::Instance().PlayVoices({introVoice});
    if (startTimerAtStart) StartTimer();
    if (onPhasePanel) {
        // GameManager keeps this callback, so it goes through a reference that is tested before
        // use, and onPhasePanel is tested again when the panel comes up.
        engine::Ref<Station> self(this);
        GameManager::Instance().onPanelShown = [self] {
            if (self && self->onPhasePanel) self->onPhasePanel();
        };
    }
}

void Station::StartTimer() {
    if (measuresTime && SushiMakeTimer::exists()) SushiMakeTimer::Instance().StartTimer();
}

bool Station::FirstRun() const {
    // The key's presence is what counts here, not its value.
    return !tutorialKey.empty() && !engine::Preferences::Get().HasKey(tutorialKey);
}

void Station::MarkTutorialSeen() {
    if (!tutorialKey.empty()) engine::Preferences::Get().SetString(tutorialKey, kTutorialSeen);
}

void Station::Complete() {
    if (finished_) {
        engine::LogWarning("station " + sceneName + ": completed twice; counted once");
        return;
    }
    // Set before the hook below runs, so a hook that calls Complete() again is turned away by the
    // guard above.
    finished_ = true;
    finishedAt_ = engine::Engine::Get().clock().time();
    RefuseReplay();
    if (measuresTime && SushiMakeTimer::exists()) {
        SushiMakeTimer& timer = SushiMakeTimer::Instance();
        timer.RecordTime();
        timer.StopTimer();
    }
    if (onComplete) onComplete();
    // A dish's phase flow can go on only from a scene in its chain, so a station outside the
    // chosen dish ends on the title even when its row asks for the phase flow.
    if (ending == Ending::title || !IsStepOfChosenDish()) {
        EndOnTitle();
        return;
    }
    GameManager::Instance().GameFinished();
}

void Station::CompleteAfter(float seconds) {
    if (finished_ || completing_) {
        engine::LogWarning("station " + sceneName + ": completed twice; counted once");
        return;
    }
    // Kept apart from finished_, which must stay false during the wait or the delayed Complete()
    // would be refused. A direct Complete() in the meantime still goes through, and the delayed
    // one is then logged and ignored.
    completing_ = true;
    RefuseReplay();
    if (measuresTime && SushiMakeTimer::exists()) SushiMakeTimer::Instance().PauseTimer();
    engine::Ref<Station> self(this);
    gameObject().StartSequence(engine::Sequence().Wait(seconds).Do([self] {
        if (self) self->Complete();
    }));
}

void Station::RefuseReplay() {
    // What the station made is handed on from here: the pause panel's replay would make it
    // again while the order goes on.
    if (presentation::GameUI* ui = presentation::GameUI::Find()) ui->RefuseReplay();
}

bool Station::IsStepOfChosenDish() const {
    const std::string dish = save::DataManager::Instance().GetGameData().selectDishName.value_or(
        GameManager::kDefaultDish);
    const ScrollDishTable table = ScrollDishTable::Load();
    const ScrollDishData* chain = table.Find(dish);
    if (!chain) return false;
    for (const ScrollPhaseData& phase : chain->phaseData)
        if (phase.gameName == sceneName) return true;
    return false;
}

void Station::EndOnTitle() {
    engine::Log("station " + sceneName + ": done, back to the title");
    presentation::SceneLoader::Instance().LoadScene(presentation::SceneNames::kTitle, true, true);
}

Station& BuildStation(const SceneEntry& entry) {
    AddPhaseFlow({.makeTimer = entry.measuresTime,
                  .allTime = entry.allowanceSeconds,
                  .pauseButton = entry.pauseButton});
    auto& object = engine::Engine::Get().world().CreateObject("Station");
    auto& station = object.AddComponent<Station>();
    station.sceneName = entry.name;
    station.measuresTime = entry.measuresTime;
    station.ending = entry.ending;
    return station;
}

}  // namespace kit
