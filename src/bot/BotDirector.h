#pragma once
// Runs the bot through the scenes: picks the scene player for the active scene from the table
// of scenes, keeps the finger and the pace (a short pause after every touch, as a quick child),
// waits while a scene is loading, and notices when its goal is reached: for a dish, the order
// paid (back on the title with one more play counted); for a scene name, that scene's result
// (a station done, a mini-game round over). Gives up after kTimeLimitSeconds with the scene and
// state it was stuck in.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/SceneEntry.h"
#include "kit/bot/BotActions.h"
#include "kit/bot/Finger.h"
#include "kit/bot/ScenePlayer.h"

namespace bot {

class BotDirector {
  public:
    // Ten minutes of game time; unscaled time counts too, so a clock that stands still for
    // good cannot keep the bot waiting forever.
    static constexpr double kTimeLimitSeconds = 600;
    // Pause after entering a scene before the first touch, and the range of the pause after
    // each touch (unscaled seconds).
    static constexpr float kSceneSettleSeconds = 0.6f;
    static constexpr float kMinPauseSeconds = 0.2f;
    static constexpr float kMaxPauseSeconds = 0.45f;

    // `goal` is a dish name or the name of a scene of `table`; the table must outlive this.
    BotDirector(std::string goal, const kit::SceneTable& table);

    // The scenes of `table` the bot can play.
    [[nodiscard]] static bool CanPlay(const kit::SceneTable& table, const std::string& sceneName);
    // True when `goal` names a scene of `table` the bot can play (rather than a dish).
    [[nodiscard]] static bool IsSceneGoal(const kit::SceneTable& table, const std::string& goal);

    void Frame();

    [[nodiscard]] bool finished() const { return finished_; }
    [[nodiscard]] int exitCode() const { return exitCode_; }
    [[nodiscard]] const std::string& lastLine() const { return lastLine_; }
    // The scene and what the bot is doing there, as the stuck report gives it.
    [[nodiscard]] std::string Situation() const;
    // Ends the run now as not paid (the game is quitting before the bot is done).
    void GiveUp(const std::string& why);

  private:
    [[nodiscard]] std::unique_ptr<ScenePlayer> MakePlayer(const std::string& sceneName) const;
    void EnterScene();
    [[nodiscard]] static bool SceneShown();
    // The loader's cover is down (the clock may still be stopped).
    [[nodiscard]] static bool SceneUncovered();
    [[nodiscard]] bool OrderPaid() const;
    void Finish(int code, std::string line);
    [[nodiscard]] float NextPause();

    std::string goal_;
    const kit::SceneTable& table_;
    bool sceneGoal_ = false;
    Finger finger_;
    BotActions actions_{finger_};
    std::unique_ptr<ScenePlayer> player_;
    std::string scene_;
    int loadCount_ = -1;
    bool started_ = false;
    double startGame_ = 0;
    double startReal_ = 0;
    bool baselineTaken_ = false;
    int basePlays_ = 0;
    bool titleChecked_ = false;
    bool wasBusy_ = false;
    float pauseLeft_ = 0;
    std::uint32_t paceSeed_ = 20240611u;
    bool finished_ = false;
    int exitCode_ = 1;
    std::string lastLine_;
};

}  // namespace bot
