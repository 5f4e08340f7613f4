#pragma once
// `--autoplay monkey`: a seeded monkey plays every scene as a small child hammers a tablet
// (random taps, drags, long presses, scribbles and back presses, bot/MonkeyHands.h), and checks
// that the child can never get stuck:
// - no freeze: the game never stands still for 30 s of real time outside a panel that waits for
//   a grown-up (bot/FreezeWatch.h);
// - no dead end: after its turn in a scene, a scripted way home (bot/WayHome.h: pause -> home,
//   or back -> exit panel -> continue -> pause -> home, in turn) reaches the title from
//   wherever the monkey left the game;
// - the ledger adds up: back on the title, the gold and the fish stock of the save are the
//   start's plus what the monkey saw paid out and used up (coins reaching the counter, fish
//   landed, rounds won, dishes eaten; kit/bot/Ledger.h).
// Each scene of the table is entered twice, from the title (the bot leads the way: a walker,
// an order of a dish that passes through it, a mini-game's entrance) and straight, as
// `--scene` starts it; with `--scene NAME` the run starts there and plays only NAME, both ways.
// The game time of the monkey's turns (`--seconds`) is shared among the scenes.
//
// Last line: "monkey: N scenes, M s of game time, no freeze, no dead end, ledger adds up" (exit
// code 0), or "monkey: FREEZE …", "monkey: DEAD END …", "monkey: LEDGER …", "monkey: STUCK …"
// naming the seed, the scene and what happened (exit code 1).
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bot/BotDirector.h"
#include "bot/Driver.h"
#include "bot/FreezeWatch.h"
#include "bot/MonkeyHands.h"
#include "bot/WayHome.h"
#include "kit/SceneEntry.h"
#include "kit/bot/BotActions.h"
#include "kit/bot/Finger.h"
#include "save/GameData.h"

namespace bot {

inline constexpr const char* kMonkeyGoal = "monkey";

class Monkey : public Driver {
  public:
    // The monkey's game time per scene entry when no length is given.
    static constexpr double kDefaultSecondsPerEntry = 20;
    // At least this much per entry, however short the run.
    static constexpr double kMinSecondsPerEntry = 2;

    struct Options {
        std::uint32_t seed = 1;
        std::optional<double> seconds;  // game time of all the monkey's turns together
        std::string scene;              // empty: every scene of the table
        bool wallClock = false;         // a window: freezes are timed by the wall clock
    };

    // Null, with `error` set, for a scene the table does not have or one the monkey does not
    // play (the agreement screen, which waits for a grown-up). `table` must outlive it.
    [[nodiscard]] static std::unique_ptr<Monkey> Create(const kit::SceneTable& table,
                                                        const Options& options, std::string& error);

    void Frame() override;
    [[nodiscard]] bool finished() const { return finished_; }
    [[nodiscard]] int exitCode() const { return exitCode_; }
    [[nodiscard]] const std::string& lastLine() const { return lastLine_; }
    // The game stops before the monkey is done.
    void Stop();

  private:
    struct Entry {
        std::string scene;
        bool fromTitle = false;
    };
    enum class Phase { toTitle, approach, enter, hammer, home, done };

    Monkey(const kit::SceneTable& table, const Options& options, std::vector<Entry> entries);

    void Fail(const std::string& kind, const std::string& what);
    void Finish(int code, std::string line);
    void Watch();
    void StartEntry();
    void StartHammer();
    // The bot that leads the way from the title to `scene`, or null when it needs none.
    [[nodiscard]] std::unique_ptr<BotDirector> MakeGuide(const std::string& scene,
                                                         std::string& error) const;
    [[nodiscard]] std::string Where() const;
    void CheckLedger();

    const kit::SceneTable& table_;
    Options options_;
    std::vector<Entry> entries_;
    std::size_t current_ = 0;
    double secondsPerEntry_ = kDefaultSecondsPerEntry;
    Phase phase_ = Phase::toTitle;

    Finger finger_;
    BotActions actions_{finger_};
    MonkeyHands hands_;
    FreezeWatch freeze_;
    WayHome home_;
    std::unique_ptr<BotDirector> guide_;
    bool homeVariantB_ = false;

    // What the scene shows of its payouts, watched whoever touches.
    std::unique_ptr<ScenePlayer> watcher_;
    int watchedLoad_ = -1;
    bool resultCounted_ = false;
    double probeSeconds_ = 0;
    double homeSeconds_ = 0;
    Ledger ledger_;
    std::optional<save::GameData> start_;

    double hammerStartGame_ = 0;
    double hammerStartReal_ = 0;
    double hammeredGame_ = 0;
    std::set<std::string> scenesPlayed_;
    bool finished_ = false;
    int exitCode_ = 1;
    std::string lastLine_;
};

}  // namespace bot
