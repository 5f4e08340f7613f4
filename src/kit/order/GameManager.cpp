/*
 * Takes a dish from one scene to the next. GameFinished() picks the dish and its chain; a finished
 * station then zooms the camera in Update() and plays confetti, while a newly chosen dish skips
 * both. PanelSequence() advances the phase, fills the panel, names the next scene and starts a
 * countdown that ends in LoadNextScene(). The go button and panel taps only shorten that
 * countdown, and Close() undoes the flow. The state shared along the way is dish, sceneName and
 * the two running waits.
 */
#include "kit/order/GameManager.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "kit/carried/DishPicture.h"
#include "kit/carried/SushiContainers.h"
#include "kit/order/AdBreak.h"
#include "presentation/AudioManager.h"
#include "presentation/LanguageLocalization.h"
#include "presentation/SceneLoader.h"
#include "presentation/SceneNames.h"
#include "presentation/ShownObjects.h"
#include "presentation/TipsFinger.h"
#include "save/DataManager.h"

namespace kit {

namespace {

using presentation::SetShown;

// The result points into the table, so it holds only while that table is left unchanged; null
// means the dish has no chain.
const ScrollDishData* FindChain(const std::vector<ScrollDishData>& table,
                                const std::string& dishName) {
    for (const ScrollDishData& d : table)
        if (d.dishName == dishName) return &d;
    return nullptr;
}

}  // namespace

void GameManager::Start() {
    for (const auto& ps : particleSystems)
        if (engine::ParticleBurst* p = ps.get()) p->Stop(true);
}

void GameManager::Update() {
    if (showPs) {
        engine::Camera* camera = engine::Camera::main();
        // Shrinks the view by one unit a second: a camera at 5.4 reaches 4.5 after about 0.9 s.
        // With no camera the zoom counts as finished at once, so the panel still comes.
        if (camera) camera->orthographicSize -= engine::Engine::Get().clock().deltaTime();
        if (!camera || camera->orthographicSize <= kZoomStopSize) {
            // Cleared first so that the confetti, the sound and the panel wait are started once,
            // not on every later frame.
            showPs = false;
            for (const auto& ps : particleSystems)
                if (engine::ParticleBurst* p = ps.get()) p->Play();
            presentation::AudioManager::Instance().PlayEffect(effectName);
            RunPanelSequence(kPanelAfterZoomSeconds);
        }
    }
    if (engine::SpriteRenderer* text = countdownText.get()) {
        if (countdown_.running()) {
            const double left = countdownEndsAt_ - engine::Engine::Get().clock().time();
            // Rounds up, so 2.4 s left reads 3. The tiny subtraction keeps a hair over 2 s, left
            // by floating-point time, from reading 3, and the lower bound keeps a late frame from
            // showing a negative number.
            text->text = std::to_string(std::max(0, static_cast<int>(std::ceil(left - 1e-6))));
        } else {
            text->text.clear();
        }
    }
}

void GameManager::GameFinished() {
    if (finishing_) {
        engine::LogWarning("phase flow: the scene reported its end twice; counted once");
        return;
    }
    engine::Log("开始获取当前菜式");
    if (scrollDishData.empty()) {
        // Built without its panel (not by AddPhaseFlow): no panel, but the chains still lead on.
        ScrollDishTable table = ScrollDishTable::Load();
        scrollDishData = std::move(table.dishes);
        stationLooks = std::move(table.stations);
        adBreakAfterPhases = std::move(table.adBreakAfterPhases);
    }
    save::DataManager& data = save::DataManager::Instance();
    std::string name = data.GetGameData().selectDishName.value_or("");
    std::optional<save::Dish> found = data.GetDishData(name);
    if (!found) {
        engine::LogWarning("phase flow: no dish chosen, cooking " + std::string(kDefaultDish));
        name = kDefaultDish;
        data.SaveSelectDish(name);
        // Read again because the first lookup failed and the rest of the flow needs the default
        // dish's own record.
        found = data.GetDishData(name);
    }
    // Leaves before finishing_ is set, so a later report can still be accepted. Past this point
    // the dish is known to have a chain, which CountStationStartedAlone() relies on when it uses
    // the pointer unchecked.
    if (!found || !FindChain(scrollDishData, found->name)) {
        engine::LogWarning("phase flow: no phase chain for dish " + name);
        return;
    }
    finishing_ = true;
    // A working copy: phase changes below reach the save only when PanelSequence() writes it back.
    dish = *found;
    engine::Log("当前菜式" + dish.name);
    CountStationStartedAlone();
    // Phase 0 means no station has been entered yet, so there is nothing to celebrate and the
    // panel comes without zoom or confetti.
    if (dish.curPhase == 0) {
        showPs = false;
        RunPanelSequence(0);
    } else {
        showPs = true;
    }
}

void GameManager::CountStationStartedAlone() {
    const ScrollDishData* chain = FindChain(scrollDishData, dish.name);
    const std::string& current = engine::Engine::Get().scenes().activeScene();
    const int n = static_cast<int>(chain->phaseData.size());
    // Phases count from 1 and the list from 0, so phase 2 is entry 1. The range test comes first
    // to keep the index valid; when the entry names the active scene, the count is already right.
    if (dish.curPhase >= 1 && dish.curPhase <= n &&
        chain->phaseData[static_cast<std::size_t>(dish.curPhase - 1)].gameName == current)
        return;
    for (int k = 0; k < n; ++k) {
        // The first entry with this scene's name wins if a chain visits it twice. A scene outside
        // the chain leaves the phase as it was.
        if (chain->phaseData[static_cast<std::size_t>(k)].gameName != current) continue;
        engine::LogWarning("phase flow: " + current + " was started on its own; counted as phase " +
                           std::to_string(k + 1));
        dish.curPhase = k + 1;
        return;
    }
}

void GameManager::RunPanelSequence(float waitSeconds) {
    // Drops a wait still pending, so the panel sequence cannot run twice.
    panelWait_.Stop();
    engine::Ref<GameManager> self(this);
    panelWait_ = gameObject().StartSequence(engine::Sequence().Wait(waitSeconds).Do([self] {
        if (self) self->PanelSequence();
    }));
}

void GameManager::PanelSequence() {
    SetShown(objWhole, true);
    // Starts the period in which TapPanel() ignores taps.
    panelShownAt_ = engine::Engine::Get().clock().time();
    const ScrollDishData* chain = FindChain(scrollDishData, dish.name);
    curDishData = chain ? *chain : ScrollDishData{};
    engine::Log("找到" + dish.name + "阶段" + std::to_string(dish.curPhase));
    const int phases = static_cast<int>(curDishData.phaseData.size());

    if (dish.curPhase == 0) {
        SetShown(objCloseBtn, true);
        if (engine::GameObject* go = objGo.get())
            presentation::TipsFinger::Create().Show(go->transform().position().xy() +
                                                    engine::Vec2{1, -1});
    } else {
        SetShown(objCloseBtn, false);
    }
    // Kept from before the increment because the ad list counts phases done, not the phase coming
    // next.
    const int before = dish.curPhase;
    const bool adBreak = std::find(adBreakAfterPhases.begin(), adBreakAfterPhases.end(), before) !=
                         adBreakAfterPhases.end();
    // The last phase never asks for an ad, even if listed: in a chain of three, a listed 2 asks
    // and a listed 3 does not.
    if (adBreak && before != phases) LoadNShow(true);
    dish.curPhase += 1;

    save::DataManager& data = save::DataManager::Instance();
    if (dish.curPhase > phases) {
        // Back to the last valid phase after the increment. With three phases, finishing the third
        // gives 4, which is saved as 3 while the restaurant becomes the next scene.
        dish.curPhase = phases;
        if (engine::SpriteRenderer* picture = img.get()) picture->SetEnabled(false);
        data.SaveGameState(save::GameState::onGameFinished);
        engine::Log("全部阶段完成，2秒后返回餐馆上菜");
        if (engine::SkeletonAnimation* s = scroll.get()) s->gameObject().SetActive(false);
        ShowServedDish(curDishData.dishName);
        SetShown(objServe, true);
        sceneName = presentation::SceneNames::kRestaurant;
        StartCountdown(kBackToRestaurantSeconds);
    } else {
        if (engine::SpriteRenderer* picture = img.get()) picture->SetEnabled(true);
        data.SaveGameState(save::GameState::onGame);
        const ScrollPhaseData& phase =
            curDishData.phaseData[static_cast<std::size_t>(dish.curPhase - 1)];
        // Set before the countdown starts; until it has a name, neither the go button nor
        // LoadNextScene() does anything.
        sceneName = phase.gameName;
        ShowPhaseLook(phase.gameName);
        SetShown(objServe, false);
        if (engine::SkeletonAnimation* s = scroll.get()) {
            s->gameObject().SetActive(true);
            s->PlayAnimation(phase.animationName, 1);
        }
        engine::Log("开始倒计时3秒加载下一个场景");
        StartCountdown(kNextStationSeconds);
    }

    // Runs with the panel filled and the next scene named, but before the dish is written.
    if (onPanelShown) onPanelShown();
    // Saves the phase about to be played, so the next station's GameFinished() reads its own
    // number as the phase just done.
    data.UpdateDishData(dish);
}

void GameManager::ShowServedDish(const std::string& dishName) {
    engine::GameObject* serve = objServe.get();
    // The picture is built once; a panel shown again keeps the one it has.
    if (!serve || serve->FindChild(kServedDishName)) return;
    engine::GameObject* plate = serve->FindChild(kServePlateName);
    const auto* glyph = plate ? plate->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!glyph) return;
    // The dish the child made, on the panel's empty plate's place.
    engine::SpriteRenderer& picture =
        BuildDishPicture({.dishName = dishName,
                          .name = kServedDishName,
                          .parent = serve,
                          .at = plate->transform().localPosition,
                          .box = {glyph->size.x * 1.6f, glyph->size.y},
                          .layer = glyph->sortingLayer,
                          .order = glyph->sortingOrder});
    // The empty plate gives way only to a picture drawn through a render target; with another kind
    // it stays visible.
    plate->SetActive(picture.kind != engine::SpriteRenderer::Kind::RenderTarget);
}

void GameManager::ShowPhaseLook(const std::string& gameName) {
    auto it = stationLooks.find(gameName);
    // A station missing from the table still gets a plate icon and its scene name as the caption.
    const StationLook look =
        it != stationLooks.end() ? it->second : StationLook{"🍽️", gameName};
    if (engine::SpriteRenderer* picture = img.get()) picture->SetGlyph(look.icon);
    if (engine::SpriteRenderer* text = caption.get())
        text->SetText(presentation::LanguageLocalization::IsChinese ? gameName : look.nameEn);
}

void GameManager::StartCountdown(float seconds) {
    // Only one countdown may run, or an older one could load the scene early.
    CancelCountdown();
    countdownEndsAt_ = engine::Engine::Get().clock().time() + seconds;
    engine::Ref<GameManager> self(this);
    countdown_ = gameObject().StartSequence(engine::Sequence().Wait(seconds).Do([self] {
        if (self) self->LoadNextScene();
    }));
}

void GameManager::CancelCountdown() {
    countdown_.Stop();
}

void GameManager::LoadNextScene() {
    // The flag is not cleared again in this class, so one manager asks for at most one scene load.
    if (loadRequested_ || sceneName.empty()) return;
    loadRequested_ = true;
    presentation::SceneLoader::Instance().LoadScene(sceneName, true, true);
}

void GameManager::EnterNextPhaseNow() {
    presentation::AudioManager::Instance().PlayEffect("通用动作1");
    // Only once the panel has named the next scene, and never a second time.
    if (loadRequested_ || sceneName.empty()) return;
    CancelCountdown();
    engine::Log("开始加载下一个场景");
    // Zero seconds still goes through the sequence, so the go button and the timer share one path
    // to the load.
    StartCountdown(0);
}

void GameManager::TapPanel() {
    // With the panel up at 10.0 s, a tap at 10.6 is ignored and one at 11.0 goes on.
    if (engine::Engine::Get().clock().time() - panelShownAt_ < kPanelTapAfterSeconds) return;
    EnterNextPhaseNow();
}

void GameManager::Close() {
    // Both waits must stop, or a pending one could bring the panel back or load a scene for the
    // abandoned dish.
    CancelCountdown();
    panelWait_.Stop();
    presentation::AudioManager::Instance().PlayEffect("按钮");
    if (presentation::TipsFinger::exists()) presentation::TipsFinger::Instance().Close();
    save::DataManager::Instance().InitDish();
    SetShown(objWhole, false);
    // An empty name blocks loading until a new panel sets one, and clearing finishing_ below lets
    // the next GameFinished() through.
    sceneName.clear();
    showPs = false;
    finishing_ = false;
}

}  // namespace kit
