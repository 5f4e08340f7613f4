#include "bot/BotDirector.h"

#include <cstdio>

#include "bot/OverlayPlayer.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "kit/SceneResult.h"
#include "presentation/SceneLoader.h"
#include "presentation/SceneNames.h"
#include "save/DataManager.h"

namespace bot {

namespace {

std::string OneDecimal(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", seconds);
    return text;
}

}  // namespace

BotDirector::BotDirector(std::string goal, const kit::SceneTable& table)
    : goal_(std::move(goal)), table_(table), sceneGoal_(IsSceneGoal(table, goal_)) {}

bool BotDirector::CanPlay(const kit::SceneTable& table, const std::string& sceneName) {
    const kit::SceneEntry* entry = kit::FindScene(table, sceneName);
    return entry && entry->player;
}

bool BotDirector::IsSceneGoal(const kit::SceneTable& table, const std::string& goal) {
    return CanPlay(table, goal);
}

std::unique_ptr<ScenePlayer> BotDirector::MakePlayer(const std::string& scene) const {
    const kit::SceneEntry* entry = kit::FindScene(table_, scene);
    return entry && entry->player ? entry->player(goal_) : nullptr;
}

bool BotDirector::SceneUncovered() {
    auto& eng = engine::Engine::Get();
    if (eng.scenes().loadPending()) return false;
    if (!presentation::SceneLoader::exists()) return true;
    const auto& loader = presentation::SceneLoader::Instance();
    return !loader.loading() && !loader.coverShown();
}

bool BotDirector::SceneShown() {
    auto& eng = engine::Engine::Get();
    if (eng.scenes().loadPending() || eng.clock().timeScale() <= 0) return false;
    if (!presentation::SceneLoader::exists()) return true;
    const auto& loader = presentation::SceneLoader::Instance();
    return !loader.loading() && !loader.coverShown();
}

void BotDirector::EnterScene() {
    auto& scenes = engine::Engine::Get().scenes();
    loadCount_ = scenes.loadCount();
    scene_ = scenes.activeScene();
    finger_.Cancel();
    wasBusy_ = false;
    actions_.Reset();
    titleChecked_ = false;
    pauseLeft_ = kSceneSettleSeconds;
    player_ = MakePlayer(scene_);
    if (player_) {
        player_->Begin(actions_);
        engine::Log("autoplay: playing scene " + scene_);
    } else {
        actions_.Note("the bot has no player for this scene");
        engine::LogWarning("autoplay: no player for scene " + scene_);
    }
}

bool BotDirector::OrderPaid() const {
    const save::GameData data = save::DataManager::Instance().GetGameData();
    return data.playGameTimes > basePlays_ && data.gameState == save::GameState::onTitle;
}

void BotDirector::Frame() {
    if (finished_) return;
    auto& eng = engine::Engine::Get();
    const auto& clock = eng.clock();
    if (!started_) {
        started_ = true;
        startGame_ = clock.time();
        startReal_ = clock.unscaledTime();
    }
    if (eng.scenes().loadCount() != loadCount_) EnterScene();
    if (sceneGoal_ && scene_ == goal_) {
        if (const std::optional<kit::SceneResult> result = kit::ActiveSceneResult()) {
            Finish(result->success ? 0 : 1, result->summary + " in " +
                                                OneDecimal(result->gameSeconds - startGame_) +
                                                " s of game time");
            return;
        }
    }

    const double game = clock.time() - startGame_;
    const double real = clock.unscaledTime() - startReal_;
    if (game >= kTimeLimitSeconds || real >= kTimeLimitSeconds) {
        GiveUp(std::string(sceneGoal_ ? "the scene did not end" : "the order was not paid") +
               " within " + OneDecimal(kTimeLimitSeconds) + " s of game time");
        return;
    }

    const float dt = clock.unscaledDeltaTime();
    finger_.Frame(dt);
    if (finger_.busy()) {
        wasBusy_ = true;
        return;
    }
    if (wasBusy_) {
        wasBusy_ = false;
        pauseLeft_ = NextPause();
    }
    // Panels that come over the scene by themselves stop the clock; the bot deals with them.
    const bool overlay = SceneUncovered() && OverlayUp();
    if (!overlay && !SceneShown() &&
        !(player_ && player_->playsWhileClockStopped() && SceneUncovered())) {
        actions_.Note("waiting for the scene to show (loading cover up or clock stopped)");
        return;
    }
    if (pauseLeft_ > 0) {
        pauseLeft_ -= dt;
        return;
    }
    if (!baselineTaken_) {
        baselineTaken_ = true;
        basePlays_ = save::DataManager::Instance().GetGameData().playGameTimes;
    }
    if (!sceneGoal_ && scene_ == presentation::SceneNames::kTitle && !titleChecked_) {
        titleChecked_ = true;
        if (OrderPaid()) {
            Finish(0, "order paid in " + OneDecimal(game) + " s of game time");
            return;
        }
    }
    if (overlay) {
        PlayOverlay(actions_);
        return;
    }
    if (player_) player_->Play(actions_);
}

std::string BotDirector::Situation() const {
    const std::string scene = scene_.empty() ? std::string("(none yet)") : scene_;
    const std::string& state = actions_.state();
    return "scene '" + scene + "', " + (state.empty() ? std::string("no state noted") : state);
}

void BotDirector::GiveUp(const std::string& why) {
    if (finished_) return;
    finger_.Cancel();
    Finish(1, "autoplay stuck in " + Situation() + ": " + why);
}

void BotDirector::Finish(int code, std::string line) {
    // A finger still down (holding something) is lifted: the game goes on without the bot.
    finger_.Cancel();
    finished_ = true;
    exitCode_ = code;
    lastLine_ = std::move(line);
    if (code == 0)
        engine::Log("autoplay: " + lastLine_);
    else
        engine::LogWarning(lastLine_);
}

float BotDirector::NextPause() {
    // A fixed pseudo-random sequence: the same run headless and in a window.
    paceSeed_ = paceSeed_ * 1664525u + 1013904223u;
    const float k = static_cast<float>(paceSeed_ >> 8) / static_cast<float>(1u << 24);
    return kMinPauseSeconds + (kMaxPauseSeconds - kMinPauseSeconds) * k;
}

}  // namespace bot
