#pragma once
// `--autoplay DISH`: the bot plays one whole order of DISH from the title back to the title,
// by injected touches only, at the screen positions of the real objects. It taps a passing
// customer, seats it, orders DISH from the menu (turning pages as needed), plays every
// station of the dish, collects every coin and is finished once the title shows again with
// the order paid. It paces its touches like a quick child (0.2 to 0.45 s apart), the same
// headless and in a window.
//
// Result: exitCode() 0 and lastLine() "order paid in <seconds> s of game time"; or, when the
// order is not paid within ten minutes of game time, exitCode() 1 and a lastLine() naming the
// scene and the state the bot was stuck in.
//
// `--autoplay SCENE` (a scene of the table that the bot can play) plays that scene alone, from
// where the game starts it, until the scene ends: a station's "<scene> finished in <seconds> s
// of game time", a mini-game's own result line ("<scene> won in ..."); exit code 0 for a
// success.
//
// `--autoplay tour` plays every dish and every mini-game the bot can play (bot/Tour.h), all
// from the title; `--repeat N` plays a dish, a mini-game or the tour N times in one run. Such a
// run ends with the save checked against what the bot saw paid out and used up; its last line
// says how many orders and games were played and whether the save adds up (exit code 1 if not).
#include <functional>
#include <memory>
#include <string>

#include "bot/BotDirector.h"
#include "bot/Driver.h"

namespace bot {

class Autoplay : public Driver {
  public:
    static constexpr int kMaxRepeat = 100000;

    // Null, with `error` set to one line, for a goal that is neither a scene the bot can play
    // nor a dish of the game (nor the tour), a dish with a station the bot cannot play yet, or
    // a station repeated (a station is reached through an order, not from the title).
    // `table` must outlive the Autoplay.
    [[nodiscard]] static std::unique_ptr<Autoplay> Create(const std::string& goal,
                                                          const kit::SceneTable& table,
                                                          std::string& error, int repeat = 1);
    // True when the goal is a scene played alone (the game starts in it) rather than a dish.
    [[nodiscard]] bool playsScene() const { return playsScene_; }

    void Frame() override { director_.Frame(); }
    // Plays at another pace than a quick child's (before the first frame).
    void SetPace(const Pace& pace) { director_.SetPace(pace); }
    // Waits before every new touch (Finger.h), allowing `timeLimitSeconds` of game time for
    // each goal (before the first frame).
    void SetPressHold(PressHold hold, double timeLimitSeconds) {
        director_.SetPressHold(std::move(hold));
        director_.SetTimeLimit(timeLimitSeconds);
    }

    [[nodiscard]] bool finished() const { return director_.finished(); }
    // 0 when the order was paid, 1 otherwise (also while not finished).
    [[nodiscard]] int exitCode() const { return director_.exitCode(); }
    // The line to print last on stdout. While the bot is not finished it says where it is.
    [[nodiscard]] std::string lastLine() const;
    // The game stops before the bot is done (--frames, --seconds, the window closed): ends the
    // run as stuck where it is, so that exitCode() is 1 and lastLine() names the place.
    void Stop();
    // Called after each round of a repeated run with the round just done (from 1) and the
    // number of rounds.
    void OnRound(std::function<void(int round, int rounds)> callback);

    [[nodiscard]] const std::string& goal() const { return goal_; }
    [[nodiscard]] const BotDirector& director() const { return director_; }

  private:
    Autoplay(std::string goal, bool playsScene, const kit::SceneTable& table)
        : goal_(goal), playsScene_(playsScene), director_(std::move(goal), table) {}
    Autoplay(std::string goal, std::vector<std::string> goals, std::size_t roundLength, int rounds,
             const kit::SceneTable& table)
        : goal_(std::move(goal)),
          rounds_(rounds),
          director_(std::move(goals), roundLength, table) {}
    std::string goal_;
    bool playsScene_ = false;
    int rounds_ = 1;
    BotDirector director_;
};

}  // namespace bot
