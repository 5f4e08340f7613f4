#pragma once
// Runs the bot through the scenes: picks the scene player for the active scene from the table
// of scenes, keeps the finger and the pace (a short pause after every touch, as a quick child),
// waits while a scene is loading, and notices when its goal is reached: for a dish, the order
// paid (back on the title with one more play counted); for a scene name played alone, that
// scene's result (a station done, a mini-game round over); for a mini-game in a list of goals,
// its round over and the bot back on the title by the result panel's return button. Gives up
// after kTimeLimitSeconds on one goal with the scene and state it was stuck in.
//
// With a list of goals (a tour, repeated rounds) everything starts from the title, each goal
// after the one before, and the run ends with the save checked against the ledger of what the
// bot saw paid out and used up.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bot/WaitWatch.h"
#include "kit/SceneEntry.h"
#include "kit/bot/BotActions.h"
#include "kit/bot/Finger.h"
#include "kit/bot/Pace.h"
#include "kit/bot/ScenePlayer.h"
#include "save/GameData.h"

namespace bot {

class BotDirector {
  public:
    // Ten minutes of game time for one goal; unscaled time counts too, so a clock that stands
    // still for good cannot keep the bot waiting forever.
    static constexpr double kTimeLimitSeconds = 600;

    // One goal: a dish name or the name of a scene of `table` to play alone; the table must
    // outlive this.
    BotDirector(std::string goal, const kit::SceneTable& table);
    // Dishes and mini-games one after another from the title, `roundLength` of them a round.
    BotDirector(std::vector<std::string> goals, std::size_t roundLength,
                const kit::SceneTable& table);

    // The scenes of `table` the bot can play.
    [[nodiscard]] static bool CanPlay(const kit::SceneTable& table, const std::string& sceneName);
    // True when `goal` names a scene of `table` the bot can play (rather than a dish).
    [[nodiscard]] static bool IsSceneGoal(const kit::SceneTable& table, const std::string& goal);

    void Frame();
    // The pace of the bot's touches (a quick child unless set): pauses, slides and misses.
    void SetPace(const Pace& pace);
    // A wait before every new touch (Finger.h), for checks of what a hesitating child sees.
    void SetPressHold(PressHold hold) { finger_.SetPressHold(std::move(hold)); }
    // Game seconds allowed for one goal (kTimeLimitSeconds unless set): runs that wait on
    // purpose take longer.
    void SetTimeLimit(double seconds) { timeLimitSeconds_ = seconds; }

    // Called with the number of the round just done (from 1), goals played in rounds only.
    std::function<void(int round)> onRound;

    [[nodiscard]] bool finished() const { return finished_; }
    [[nodiscard]] int exitCode() const { return exitCode_; }
    [[nodiscard]] const std::string& lastLine() const { return lastLine_; }
    // The scene and what the bot is doing there, as the stuck report gives it.
    [[nodiscard]] std::string Situation() const;
    // Ends the run now as not paid (the game is quitting before the bot is done).
    void GiveUp(const std::string& why);
    // Stops here without a verdict, the finger lifted: another player takes over the game.
    void HandOver();

    [[nodiscard]] const Ledger& ledger() const { return actions_.ledger(); }
    // The longest waits with nothing to do, per scene (logged when the run ends).
    [[nodiscard]] const WaitWatch& waits() const { return waits_; }
    [[nodiscard]] std::size_t goalsDone() const { return current_; }
    [[nodiscard]] std::size_t goalCount() const { return goals_.size(); }

  private:
    enum class GoalKind { order, sceneAlone, gameFromTitle };
    struct Goal {
        std::string name;
        GoalKind kind = GoalKind::order;
    };

    [[nodiscard]] const Goal& goal() const { return goals_[current_]; }
    [[nodiscard]] std::unique_ptr<ScenePlayer> MakePlayer(const std::string& sceneName) const;
    void EnterScene();
    void StartGoal();
    // The goal is reached: note it, go on with the next, or end the run after the last.
    void CompleteGoal(std::string line);
    // The steps of one Frame(), in order; each returning true ends the frame there.
    bool TakeSceneResult();  // the goal's scene reported its result
    bool GiveUpOverTime(double gameSeconds, double realSeconds);
    bool WaitThisFrame(float dt, bool& overlay);  // the finger, a pause, a covered scene
    void TakeBaseline();                          // the save as the goal starts
    bool CompleteOnTitle(double gameSeconds);     // back on the title with the goal done
    void Act(bool overlay);                       // a touch of the overlay or the scene's player
    [[nodiscard]] static bool SceneShown();
    // The loader's cover is down (the clock may still be stopped).
    [[nodiscard]] static bool SceneUncovered();
    [[nodiscard]] bool OrderPaid() const;
    // The end of a list of goals: the save against the ledger.
    void FinishRun();
    // What does not add up between the save now and the run's start plus the ledger ("" all).
    [[nodiscard]] std::string SaveMismatch(const save::GameData& now) const;
    void Finish(int code, std::string line);
    [[nodiscard]] float NextPause();

    std::vector<Goal> goals_;
    std::size_t roundLength_ = 1;
    bool list_ = false;  // several goals: from the title, checked against the ledger
    std::size_t current_ = 0;
    const kit::SceneTable& table_;
    Finger finger_;
    BotActions actions_{finger_};
    std::unique_ptr<ScenePlayer> player_;
    std::string scene_;
    int loadCount_ = -1;
    bool started_ = false;
    double runStartGame_ = 0;
    std::optional<save::GameData> runStartData_;
    // The goal under way.
    bool goalStarted_ = false;
    double startGame_ = 0;
    double startReal_ = 0;
    bool baselineTaken_ = false;
    int basePlays_ = 0;
    std::optional<std::string> resultLine_;  // a mini-game's round that ended
    bool titleChecked_ = false;
    bool wasBusy_ = false;
    float pauseLeft_ = 0;
    double timeLimitSeconds_ = kTimeLimitSeconds;
    Pace pace_;
    WaitWatch waits_;
    std::uint32_t paceSeed_ = pace_.seed;
    bool finished_ = false;
    int exitCode_ = 1;
    std::string lastLine_;
};

}  // namespace bot
