#include "bot/FreezeWatch.h"

#include <chrono>

#include "ads/ParentalGate.h"
#include "ads/UIExitGame.h"
#include "bot/OverlayPlayer.h"
#include "engine/Engine.h"
#include "kit/bot/ScreenPoint.h"
#include "minigames/tower/TowerPause.h"

namespace bot {

namespace {

// Panels shown only while open that stop the clock on purpose until someone chooses: the pause
// panels (the kit's, the dodging game's) and the grown-ups' service panels.
constexpr const char* kWaitingPanels[] = {"PausePanel",   "PauseMenu", "UIAboutUs",
                                          "UI_ContactUs", "UI_LikeUs", "MoreGamePanel"};

// The buttons of the result panels (the kit's, the tower game's, the dodging game's), on screen
// only while their panel is.
constexpr const char* kResultButtons[] = {"objBack", "WinBackButton", "LossBackButton",
                                          "NextButton", "AgainButton"};

}  // namespace

bool FreezeWatch::GrownUpPanelUp() {
    if (ads::ParentalGate::Open()) return true;
    if (const ads::UIExitGame* exit = ads::UIExitGame::Find(); exit && exit->shown()) return true;
    auto& world = engine::Engine::Get().world();
    for (const char* name : kWaitingPanels)
        if (world.Find(name)) return true;
    // An ad card, a pop-up, a continue offer: each waits for its close button.
    if (OverlayUp()) return true;
    // A round's result panel waits for return, replay or next.
    for (const char* name : kResultButtons)
        if (const engine::GameObject* button = world.Find(name))
            if (const std::optional<engine::Vec2> at = TouchPoint(*button); at && OnScreen(*at))
                return true;
    const auto* tower = world.FindFirstOfType<minigames::tower::TowerPause>();
    return tower && tower->open();
}

double FreezeWatch::Now() const {
    if (!wallClock_) return engine::Engine::Get().clock().unscaledTime();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double FreezeWatch::standingSeconds() const {
    return Now() - since_;
}

bool FreezeWatch::Frame() {
    auto& eng = engine::Engine::Get();
    const int loads = eng.scenes().loadCount();
    const double game = eng.clock().time();
    if (!started_ || loads != loadCount_ || game != gameTime_ || GrownUpPanelUp()) {
        started_ = true;
        loadCount_ = loads;
        gameTime_ = game;
        since_ = Now();
        return false;
    }
    return Now() - since_ >= kLimitSeconds;
}

}  // namespace bot
