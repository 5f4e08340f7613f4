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
#include <memory>
#include <string>

#include "bot/BotDirector.h"
#include "bot/Driver.h"

namespace bot {

class Autoplay : public Driver {
  public:
    // Null, with `error` set to one line, for a goal that is neither a scene the bot can play
    // nor a dish of the game, or a dish with a station the bot cannot play yet. `table` must
    // outlive the Autoplay.
    [[nodiscard]] static std::unique_ptr<Autoplay> Create(const std::string& goal,
                                                          const kit::SceneTable& table,
                                                          std::string& error);
    // True when `goal` is a scene name to play alone rather than a dish.
    [[nodiscard]] bool playsScene() const { return playsScene_; }

    void Frame() override { director_.Frame(); }

    [[nodiscard]] bool finished() const { return director_.finished(); }
    // 0 when the order was paid, 1 otherwise (also while not finished).
    [[nodiscard]] int exitCode() const { return director_.exitCode(); }
    // The line to print last on stdout. While the bot is not finished it says where it is.
    [[nodiscard]] std::string lastLine() const;
    // The game stops before the bot is done (--frames, --seconds, the window closed): ends the
    // run as stuck where it is, so that exitCode() is 1 and lastLine() names the place.
    void Stop();

    [[nodiscard]] const std::string& goal() const { return goal_; }

  private:
    Autoplay(std::string goal, const kit::SceneTable& table)
        : goal_(goal),
          playsScene_(BotDirector::IsSceneGoal(table, goal)),
          director_(std::move(goal), table) {}
    std::string goal_;
    bool playsScene_ = false;
    BotDirector director_;
};

}  // namespace bot
