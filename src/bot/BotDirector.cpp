/*
 * Plays a list of goals one frame at a time. Each frame passes through a fixed chain: enter a
 * newly loaded scene, take its result, check the time limit, let the finger and the pause run out,
 * note the save, look for the goal's end on the title, and only then touch something. A step that
 * claims the frame ends it there. The scene's player and the director share one finger and one
 * ledger through actions_. Once finished_ is set, further frames do nothing.
 */
#include "bot/BotDirector.h"

#include <algorithm>
#include <cstdio>
#include <limits>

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

// The kind is worked out before the push because the name is moved into the goal there. A scene
// name given on its own ends with that scene's result, without a way back to the title.
BotDirector::BotDirector(std::string goal, const kit::SceneTable& table) : table_(table) {
    const bool scene = IsSceneGoal(table, goal);
    goals_.push_back({std::move(goal), scene ? GoalKind::sceneAlone : GoalKind::order});
}

// The round length is at least 1 because CompleteGoal() and FinishRun() divide by it. Scenes in a
// list become gameFromTitle goals, which are complete only on the title.
BotDirector::BotDirector(std::vector<std::string> goals, std::size_t roundLength,
                         const kit::SceneTable& table)
    : roundLength_(std::max<std::size_t>(1, roundLength)), list_(true), table_(table) {
    for (std::string& g : goals) {
        const bool scene = IsSceneGoal(table, g);
        goals_.push_back({std::move(g), scene ? GoalKind::gameFromTitle : GoalKind::order});
    }
}

bool BotDirector::CanPlay(const kit::SceneTable& table, const std::string& sceneName) {
    const kit::SceneEntry* entry = kit::FindScene(table, sceneName);
    return entry && entry->player;
}

bool BotDirector::IsSceneGoal(const kit::SceneTable& table, const std::string& goal) {
    return CanPlay(table, goal);
}

// The player is given the goal's name, so a new one is needed when the goal changes even if the
// scene does not. goal() must be valid here, which is why CompleteGoal() tests for the end of the
// list first.
std::unique_ptr<ScenePlayer> BotDirector::MakePlayer(const std::string& scene) const {
    const kit::SceneEntry* entry = kit::FindScene(table_, scene);
    return entry && entry->player ? entry->player(goal().name) : nullptr;
}

bool BotDirector::SceneUncovered() {
    auto& eng = engine::Engine::Get();
    if (eng.scenes().loadPending()) return false;
    if (!presentation::SceneLoader::exists()) return true;
    const auto& loader = presentation::SceneLoader::Instance();
    return !loader.loading() && !loader.coverShown();
}

// Stricter than SceneUncovered(): a stopped clock counts as not shown. WaitThisFrame() needs both,
// since overlays and some players act while the clock stands.
bool BotDirector::SceneShown() {
    auto& eng = engine::Engine::Get();
    if (eng.scenes().loadPending() || eng.clock().timeScale() <= 0) return false;
    if (!presentation::SceneLoader::exists()) return true;
    const auto& loader = presentation::SceneLoader::Instance();
    return !loader.loading() && !loader.coverShown();
}

// Drops what belonged to the scene before: the touch under way, the noted state and the player.
// resultLine_ is left alone, because a mini-game's result must survive the load of the title,
// where CompleteOnTitle() reads it.
void BotDirector::EnterScene() {
    auto& scenes = engine::Engine::Get().scenes();
    loadCount_ = scenes.loadCount();
    scene_ = scenes.activeScene();
    finger_.Cancel();
    wasBusy_ = false;
    actions_.Reset();
    titleChecked_ = false;
    pauseLeft_ = pace_.settleSeconds;
    player_ = MakePlayer(scene_);
    if (player_) {
        player_->Begin(actions_);
        engine::Log("autoplay: playing scene " + scene_);
    } else {
        actions_.Note("the bot has no player for this scene");
        engine::LogWarning("autoplay: no player for scene " + scene_);
    }
}

// Both conditions are needed: with 4 plays at the baseline, a count of 5 is paid only once the
// game state is back on the title too.
bool BotDirector::OrderPaid() const {
    const save::GameData data = save::DataManager::Instance().GetGameData();
    return data.playGameTimes > basePlays_ && data.gameState == save::GameState::onTitle;
}

// Only clears the baseline flag; the save itself is read by TakeBaseline() once the scene can be
// played.
void BotDirector::StartGoal() {
    const auto& clock = engine::Engine::Get().clock();
    goalStarted_ = true;
    startGame_ = clock.time();
    startReal_ = clock.unscaledTime();
    baselineTaken_ = false;
    resultLine_.reset();
}

void BotDirector::Frame() {
    if (finished_) return;
    auto& eng = engine::Engine::Get();
    const auto& clock = eng.clock();
    if (!started_) {
        started_ = true;
        runStartGame_ = clock.time();
    }
    if (!goalStarted_) StartGoal();
    // Compares load counts rather than names, so a reload of the same scene also gets a fresh
    // player.
    if (eng.scenes().loadCount() != loadCount_) EnterScene();
    // Comes before the time limit, so a scene played alone that ends on the very frame the limit
    // is reached still counts by its result.
    if (TakeSceneResult()) return;
    const double game = clock.time() - startGame_;
    if (GiveUpOverTime(game, clock.unscaledTime() - startReal_)) return;
    bool overlay = false;
    if (WaitThisFrame(clock.unscaledDeltaTime(), overlay)) return;
    TakeBaseline();
    if (CompleteOnTitle(game)) return;
    Act(overlay);
    const std::string& state = actions_.state();
    waits_.Frame(scene_, clock.unscaledDeltaTime(),
                 finger_.busy() || finger_.down() ? WaitWatch::FrameKind::touching
                 : WaitWatch::IsWaiting(state)    ? WaitWatch::FrameKind::waiting
                                                  : WaitWatch::FrameKind::acting,
                 state);
}

// Ends the frame only for a scene played alone. A game from the title is entered in the ledger,
// won or lost, and the frame goes on so that the player can leave; resultLine_ then keeps the same
// result from being counted again. A result at 95 s for a goal started at 60 s reads "35.0 s".
bool BotDirector::TakeSceneResult() {
    const Goal& g = goal();
    if (g.kind == GoalKind::order || scene_ != g.name || resultLine_) return false;
    const std::optional<kit::SceneResult> result = kit::ActiveSceneResult();
    if (!result) return false;
    std::string line =
        result->summary + " in " + OneDecimal(result->gameSeconds - startGame_) + " s of game time";
    if (g.kind == GoalKind::sceneAlone) {
        Finish(result->success ? 0 : 1, std::move(line));
        return true;
    }
    Ledger& ledger = actions_.ledger();
    ++ledger.gamesPlayed[g.name];
    if (result->success) ++ledger.gamesWon;
    if (player_) player_->Tally(result->success, ledger);
    resultLine_ = std::move(line);
    return false;
}

// Either clock reaching the limit is enough. With a limit of 600, a game clock stuck at 20 s still
// ends the goal after 600 unscaled seconds.
bool BotDirector::GiveUpOverTime(double gameSeconds, double realSeconds) {
    if (gameSeconds < timeLimitSeconds_ && realSeconds < timeLimitSeconds_) return false;
    GiveUp(std::string(goal().kind == GoalKind::order ? "the order was not paid"
                       : resultLine_                  ? "the bot did not get back to the title"
                                                      : "the scene did not end") +
           " within " + OneDecimal(timeLimitSeconds_) + " s of game time");
    return true;
}

bool BotDirector::WaitThisFrame(float dt, bool& overlay) {
    finger_.Frame(dt);
    if (finger_.busy()) {
        wasBusy_ = true;
        waits_.Frame(scene_, dt, WaitWatch::FrameKind::touching, actions_.state());
        return true;
    }
    // The pause is drawn once, on the first frame after the finger comes to rest, not on every
    // idle frame.
    if (wasBusy_) {
        wasBusy_ = false;
        pauseLeft_ = NextPause();
    }
    // Panels that come over the scene by themselves stop the clock; the bot deals with them.
    overlay = SceneUncovered() && OverlayUp();
    // A stopped clock holds the bot back unless an overlay is up or the player works with the
    // clock stopped; a loading cover holds it back in every case.
    if (!overlay && !SceneShown() &&
        !(player_ && player_->playsWhileClockStopped() && SceneUncovered())) {
        actions_.Note("waiting for the scene to show (loading cover up or clock stopped)");
        waits_.Frame(scene_, dt, WaitWatch::FrameKind::waiting, actions_.state());
        return true;
    }
    // The frame that uses up the pause still waits: 0.05 s at 0.02 s a frame takes three frames,
    // and the bot acts on the fourth.
    if (pauseLeft_ > 0) {
        pauseLeft_ -= dt;
        // The bot's own look before a touch: part of a wait only when the scene then has
        // nothing to touch.
        waits_.Frame(scene_, dt, WaitWatch::FrameKind::waiting, "the bot's pause before a touch");
        return true;
    }
    return false;
}

// Runs after the waits, so the play count is read with the scene ready. The snapshot for the whole
// run is taken only at the first goal of a list and is kept for SaveMismatch().
void BotDirector::TakeBaseline() {
    if (baselineTaken_) return;
    baselineTaken_ = true;
    const save::GameData data = save::DataManager::Instance().GetGameData();
    basePlays_ = data.playGameTimes;
    if (list_ && !runStartData_) runStartData_ = data;
}

// Looks once per load of the title. A goal that begins on the title is therefore not taken for
// done there, and must come back through another load.
bool BotDirector::CompleteOnTitle(double gameSeconds) {
    if (scene_ != presentation::SceneNames::kTitle || titleChecked_) return false;
    titleChecked_ = true;
    const Goal& g = goal();
    if (g.kind == GoalKind::order && OrderPaid()) {
        ++actions_.ledger().ordersPaid[g.name];
        CompleteGoal("order paid in " + OneDecimal(gameSeconds) + " s of game time");
        return true;
    }
    if (g.kind == GoalKind::gameFromTitle && resultLine_) {
        CompleteGoal(*resultLine_);
        return true;
    }
    return false;
}

// An overlay goes first. Once a game from the title has its result, the player is asked to leave
// instead of playing on.
void BotDirector::Act(bool overlay) {
    if (overlay) {
        PlayOverlay(actions_);
        return;
    }
    const Goal& g = goal();
    if (g.kind == GoalKind::gameFromTitle && resultLine_ && scene_ == g.name) {
        if (player_) player_->Leave(actions_);
        return;
    }
    if (player_) player_->Play(actions_);
}

// Steps current_ on first, so goal() is out of range after the last goal until the end test has
// returned. With a round length of 3, reaching 6 reports round 2.
void BotDirector::CompleteGoal(std::string line) {
    ++current_;
    if (!list_) {
        Finish(0, std::move(line));
        return;
    }
    engine::Log("autoplay: " + line);
    if (current_ % roundLength_ == 0 && onRound) onRound(static_cast<int>(current_ / roundLength_));
    if (current_ >= goals_.size()) {
        FinishRun();
        return;
    }
    // The next goal starts here on the title, with a player of the title made for it.
    goalStarted_ = false;
    // The title is not loaded again between goals, so EnterScene() does not run and its player
    // setup is repeated here. The next Frame() calls StartGoal(), which clears the old result.
    actions_.Reset();
    player_ = MakePlayer(scene_);
    if (player_) player_->Begin(actions_);
    pauseLeft_ = NextPause();
}

void BotDirector::FinishRun() {
    const Ledger& ledger = actions_.ledger();
    const double seconds = engine::Engine::Get().clock().time() - runStartGame_;
    const std::size_t rounds = goals_.size() / roundLength_;
    std::string line = std::to_string(rounds) + (rounds == 1 ? " round: " : " rounds: ") +
                       std::to_string(ledger.orders()) + " orders paid and " +
                       std::to_string(ledger.games()) + " games played (" +
                       std::to_string(ledger.gamesWon) + " won) in " + OneDecimal(seconds) +
                       " s of game time";
    if (!runStartData_) {
        Finish(1, line + ", but the bot never took a look at the save");
        return;
    }
    const save::GameData now = save::DataManager::Instance().GetGameData();
    const std::string mismatch = SaveMismatch(now);
    if (!mismatch.empty()) {
        Finish(1, line + ", but the save does not add up: " + mismatch);
        return;
    }
    line += "; the save adds up: gold " + std::to_string(now.gold) + ", " +
            std::to_string(now.playGameTimes) + " dishes served, fish";
    for (const save::FishData& fish : now.listFishes)
        line += " " + fish.name + " " + std::to_string(fish.number);
    Finish(0, std::move(line));
}

// Compares the save with the snapshot plus the ledger: 10 dishes served at the start and 3 orders
// paid must give 13. Differences are joined with "; " and an empty text means that all agree.
// runStartData_ must be set, which FinishRun() tests beforehand.
std::string BotDirector::SaveMismatch(const save::GameData& now) const {
    const Ledger& ledger = actions_.ledger();
    const save::GameData& start = *runStartData_;
    std::string out = GoldAndStockMismatch(start, now, ledger, ledger.ordersPaid);
    auto check = [&out](const std::string& what, long long have, long long want) {
        if (have == want) return;
        out += (out.empty() ? "" : "; ") + what + " is " + std::to_string(have) +
               ", the ledger says " + std::to_string(want);
    };
    check("the count of dishes served", now.playGameTimes, start.playGameTimes + ledger.orders());
    if (now.gameState != save::GameState::onTitle)
        out += std::string(out.empty() ? "" : "; ") + "the game is not on the title";
    for (const save::Dish& dish : now.playerMenu)
        if (dish.curPhase != 0)
            out += (out.empty() ? "" : "; ") + dish.name + " stands at phase " +
                   std::to_string(dish.curPhase);
    return out;
}

std::string BotDirector::Situation() const {
    const std::string scene = scene_.empty() ? std::string("(none yet)") : scene_;
    const std::string& state = actions_.state();
    std::string where = "scene '" + scene + "', ";
    if (list_ && current_ < goals_.size())
        where = "goal " + std::to_string(current_ + 1) + " of " + std::to_string(goals_.size()) +
                " (" + goal().name + "), " + where;
    return where + (state.empty() ? std::string("no state noted") : state);
}

void BotDirector::GiveUp(const std::string& why) {
    if (finished_) return;
    finger_.Cancel();
    Finish(1, "autoplay stuck in " + Situation() + ": " + why);
}

// Unlike Finish(), leaves exitCode_ as it was and logs no report of the waits.
void BotDirector::HandOver() {
    finger_.Cancel();
    finished_ = true;
    lastLine_ = "handed over in " + Situation();
}

void BotDirector::Finish(int code, std::string line) {
    // A finger still down (holding something) is lifted: the game goes on without the bot.
    finger_.Cancel();
    finished_ = true;
    exitCode_ = code;
    lastLine_ = std::move(line);
    for (const std::string& wait : waits_.Report())
        engine::Log("autoplay: longest wait with nothing to do: " + wait);
    if (code == 0)
        engine::Log("autoplay: " + lastLine_);
    else
        engine::LogWarning(lastLine_);
}

// The seed wraps at 32 bits, and its top 24 bits give k from 0 up to but not including 1. A seed
// of 0 steps to 1013904223, so k is about 0.236 and a pace of 0.2 to 0.45 s pauses about 0.26 s.
float BotDirector::NextPause() {
    // A fixed pseudo-random sequence: the same run headless and in a window.
    paceSeed_ = paceSeed_ * 1664525u + 1013904223u;
    const float k = static_cast<float>(paceSeed_ >> 8) / static_cast<float>(1u << 24);
    return pace_.minPauseSeconds + (pace_.maxPauseSeconds - pace_.minPauseSeconds) * k;
}

// Restarts the pause sequence from the pace's own seed, so a call in the middle of a run would
// change the pauses that follow.
void BotDirector::SetPace(const Pace& pace) {
    pace_ = pace;
    paceSeed_ = pace.seed;
    finger_.SetPace(pace);
}

}  // namespace bot
