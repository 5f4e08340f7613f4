/*
 * Sends seeded gestures into one scene after another and checks that the game survives them. Each
 * entry goes through phases: reach the scene, led by the bot or loaded straight, hammer it for a
 * set time, find the way home, then compare the save with the ledger. Watch() fills that ledger
 * from every scene with a player, and the freeze check runs ahead of the phases. Failures go
 * through Finish(), which sets finished_ and stops further frames.
 */
#include "bot/Monkey.h"

#include <algorithm>
#include <cstdio>

#include "bot/Tour.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "kit/SceneResult.h"
#include "kit/order/ScrollDishTable.h"
#include "presentation/SceneNames.h"
#include "save/DataManager.h"
#include "save/InitialContent.h"

namespace bot {

namespace {

namespace names = presentation::SceneNames;

// A turn in a scene whose clock stands still (a panel the monkey opened and does not close)
// ends after this much real time all the same.
constexpr double kTurnRealFactor = 3;
// Added to the scaled turn: a turn of 60 s of game time ends after 60 * 3 + 30 = 210 s of real
// time at the latest.
constexpr double kTurnRealExtraSeconds = 30;
// A straight entry must show its scene within this much real time.
constexpr double kEnterSeconds = 30;
// How long the title must stay shown before the way home counts as done.
constexpr double kHomeSettleSeconds = 3;
// How long the bot may try to start a scene that stands still until touched.
constexpr double kProbeSeconds = 15;

std::string OneDecimal(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", seconds);
    return text;
}

}  // namespace

// Checks the options before building anything; a null result comes with error set. One named scene
// gives two entries, or one for the title, while no name gives entries for the whole table except
// the agreement screen.
std::unique_ptr<Monkey> Monkey::Create(const kit::SceneTable& table, const Options& options,
                                       std::string& error) {
    std::vector<Entry> entries;
    auto both = [&entries](const std::string& scene, bool startsThere) {
        if (scene == names::kTitle) {
            entries.push_back({scene, false});
            return;
        }
        // Started in the scene, the straight entry comes first.
        entries.push_back({scene, !startsThere});
        entries.push_back({scene, startsThere});
    };
    if (!options.scene.empty()) {
        if (!kit::FindScene(table, options.scene)) {
            error = "monkey: unknown scene '" + options.scene + "'";
            return nullptr;
        }
        if (options.scene == names::kAgreement) {
            error = "monkey: the agreement screen waits for a grown-up; the monkey starts after it";
            return nullptr;
        }
        both(options.scene, true);
    } else {
        for (const kit::SceneEntry& row : table)
            if (row.name != names::kAgreement) both(row.name, false);
    }
    if (options.seconds && *options.seconds <= 0) {
        error = "monkey: --seconds must be above 0";
        return nullptr;
    }
    return std::unique_ptr<Monkey>(new Monkey(table, options, std::move(entries)));
}

// Shares the total seconds out evenly: 1200 s over 40 entries is 30 s each. A share below
// kMinSecondsPerEntry is raised to it, so the run may then take longer than asked.
Monkey::Monkey(const kit::SceneTable& table, const Options& options, std::vector<Entry> entries)
    : table_(table),
      options_(options),
      entries_(std::move(entries)),
      hands_(options.seed, !options.wallClock),
      freeze_(options.wallClock) {
    if (options_.seconds)
        secondsPerEntry_ =
            std::max(kMinSecondsPerEntry, *options_.seconds / static_cast<double>(entries_.size()));
    // Started in the scene itself: the first turn is there.
    if (!options_.scene.empty() && options_.scene != names::kTitle) phase_ = Phase::enter;
}

// Names the active scene as well as the entry, because gestures can lead away from the entry's
// scene. The seed is included so that the gestures can be repeated.
std::string Monkey::Where() const {
    const std::string& active = engine::Engine::Get().scenes().activeScene();
    std::string where = "scene '" + active + "' (seed " + std::to_string(options_.seed);
    if (current_ < entries_.size()) {
        const Entry& e = entries_[current_];
        where += ", entry " + std::to_string(current_ + 1) + " of " +
                 std::to_string(entries_.size()) + ": " + e.scene +
                 (e.fromTitle ? " from the title" : " entered straight");
    }
    return where + ")";
}

void Monkey::Fail(const std::string& kind, const std::string& what) {
    Finish(1, "monkey: " + kind + " in " + Where() + ": " + what);
}

// The guide has a finger of its own, so it is handed over, which lifts that finger, before it is
// destroyed.
void Monkey::Finish(int code, std::string line) {
    finger_.Cancel();
    if (guide_) guide_->HandOver();
    guide_.reset();
    finished_ = true;
    phase_ = Phase::done;
    exitCode_ = code;
    lastLine_ = std::move(line);
    if (code == 0)
        engine::Log(lastLine_);
    else
        engine::LogWarning(lastLine_);
}

// Does nothing after the end, so a verdict already reached is kept.
void Monkey::Stop() {
    if (!finished_) Fail("STUCK", "the game stopped before the monkey was done");
}

// Keeps a player of its own for the active scene, made anew at each load, that looks on and books
// what happens into ledger_. It runs in every phase, so what the guide earns on the way is booked
// as well. A result is counted once per load, since it can stay readable for many frames.
void Monkey::Watch() {
    auto& scenes = engine::Engine::Get().scenes();
    if (scenes.loadCount() != watchedLoad_) {
        watchedLoad_ = scenes.loadCount();
        resultCounted_ = false;
        const kit::SceneEntry* row = kit::FindScene(table_, scenes.activeScene());
        watcher_ = row && row->player ? row->player(row->name) : nullptr;
        if (watcher_) watcher_->Begin(actions_);
    }
    if (!watcher_) return;
    watcher_->Watch(ledger_);
    if (resultCounted_) return;
    if (const std::optional<kit::SceneResult> result = kit::ActiveSceneResult()) {
        resultCounted_ = true;
        watcher_->Tally(result->success, ledger_);
        if (result->success) ++ledger_.gamesWon;
    }
}

std::unique_ptr<BotDirector> Monkey::MakeGuide(const std::string& scene, std::string& error) const {
    const kit::SceneEntry* row = kit::FindScene(table_, scene);
    if (!row) {
        error = "no such scene";
        return nullptr;
    }
    // The list constructor is used even for one game: it makes the goal start from the title,
    // where the single-name constructor would expect the scene to be active already.
    if (row->kind == kit::SceneKind::miniGame)
        return std::make_unique<BotDirector>(std::vector<std::string>{scene}, 1, table_);
    // For other scenes, an order is the way in. The first dish the bot can play whose stations
    // include the scene is chosen; the restaurant is part of every order, so the first playable
    // dish will do there.
    const kit::ScrollDishTable dishes = kit::ScrollDishTable::Load();
    for (const auto& d : save::InitialDishes()) {
        const std::string dish(d.name);
        if (!DishProblem(dish, table_).empty()) continue;
        const kit::ScrollDishData* chain = dishes.Find(dish);
        const bool passes =
            scene == names::kRestaurant ||
            (chain && std::any_of(chain->phaseData.begin(), chain->phaseData.end(),
                                  [&](const auto& phase) { return phase.gameName == scene; }));
        if (passes) return std::make_unique<BotDirector>(dish, table_);
    }
    error = "no dish the bot can order passes through it";
    return nullptr;
}

// Must be called on the title with current_ already moved on, because the title's own entry starts
// hammering at once and a guide sets out from there. Past the last entry it ends the run with
// success.
void Monkey::StartEntry() {
    if (current_ >= entries_.size()) {
        const double game = engine::Engine::Get().clock().time();
        std::string line = "monkey: " + std::to_string(scenesPlayed_.size()) + " scenes, " +
                           OneDecimal(game) +
                           " s of game time, no freeze, no dead end, ledger adds up (seed " +
                           std::to_string(options_.seed) + ", " + std::to_string(entries_.size()) +
                           " entries, " + OneDecimal(hammeredGame_) + " s of it the monkey's, " +
                           std::to_string(hands_.gestures()) + " gestures; " +
                           std::to_string(ledger_.coinsCollected) + " coins collected, " +
                           std::to_string(ledger_.gamesWon) + " rounds won";
        int served = 0, landed = 0;
        for (const auto& [dish, n] : ledger_.dishesServed) served += n;
        for (const auto& [fish, n] : ledger_.fishLanded) landed += n;
        line += ", " + std::to_string(served) + " dishes eaten, " + std::to_string(landed) +
                " fish landed)";
        Finish(0, std::move(line));
        return;
    }
    const Entry& e = entries_[current_];
    engine::Log("monkey: entry " + std::to_string(current_ + 1) + ": " + e.scene +
                (e.fromTitle ? " from the title" : " entered straight"));
    actions_.Reset();
    if (e.scene == names::kTitle) {
        StartHammer();
        return;
    }
    if (!e.fromTitle) {
        phase_ = Phase::enter;
        // The hammer's start time doubles as the start of the wait for the scene, which Frame()
        // measures against kEnterSeconds. StartHammer() sets it again once the scene shows.
        hammerStartReal_ = engine::Engine::Get().clock().unscaledTime();
        engine::Engine::Get().scenes().Load(e.scene);
        return;
    }
    std::string error;
    guide_ = MakeGuide(e.scene, error);
    if (!guide_) {
        Fail("STUCK", "the bot cannot lead the way to " + e.scene + ": " + error);
        return;
    }
    phase_ = Phase::approach;
}

void Monkey::StartHammer() {
    auto& clock = engine::Engine::Get().clock();
    phase_ = Phase::hammer;
    hammerStartGame_ = clock.time();
    hammerStartReal_ = clock.unscaledTime();
}

// Both sides cover the whole run: start_ is never taken again and ledger_ is never cleared between
// entries. Dishes are counted by dishesServed, not by orders paid as in the bot's own check. A
// mismatch finishes the run, so the caller must test finished_.
void Monkey::CheckLedger() {
    const save::GameData now = save::DataManager::Instance().GetGameData();
    const std::string mismatch = GoldAndStockMismatch(*start_, now, ledger_, ledger_.dishesServed);
    if (!mismatch.empty()) Fail("LEDGER", mismatch);
}

void Monkey::Frame() {
    if (finished_) return;
    auto& eng = engine::Engine::Get();
    const auto& clock = eng.clock();
    const float dt = clock.unscaledDeltaTime();
    // Taken on the first frame, before Watch() can book anything.
    if (!start_) start_ = save::DataManager::Instance().GetGameData();
    Watch();
    if (freeze_.Frame()) {
        // A scene that stands still on purpose until the right thing is touched (the fruit
        // game's cannon) is frozen only if the bot, touching that thing, cannot start it.
        if (watcher_ && watcher_->playsWhileClockStopped() && probeSeconds_ < kProbeSeconds) {
            if (probeSeconds_ == 0)
                engine::Log("monkey: the clock stands: the bot touches what starts it");
            // Returns without running the phases, so while the bot tries, no gesture gets in its
            // way. If the clock has not moved after kProbeSeconds in all, the freeze is reported.
            probeSeconds_ += dt;
            finger_.Frame(dt);
            if (!finger_.busy()) watcher_->Play(actions_);
            return;
        }
        Fail("FREEZE", "the game clock stood at " + OneDecimal(freeze_.stoppedAtGameSeconds()) +
                           " s of game time and the scene did not change for " +
                           OneDecimal(freeze_.standingSeconds()) +
                           " s of real time, with no panel waiting for a grown-up (last "
                           "gesture: " +
                           hands_.lastGesture() + ")");
        return;
    }
    // The game is moving again, so a later standstill gets the full probe time.
    probeSeconds_ = 0;
    finger_.Frame(dt);
    const std::string& active = eng.scenes().activeScene();
    const bool ready = SceneReady();
    switch (phase_) {
        case Phase::toTitle:
            if (ready && active == names::kAgreement) {
                if (engine::GameObject* agree = actions_.Find("btnAgree"); agree && !finger_.busy())
                    actions_.Tap(*agree);
            } else if (ready && active == names::kTitle) {
                StartEntry();
            }
            return;
        case Phase::approach:
            // Tested before the guide's frame, so the bot is stopped as soon as the scene is ready
            // and does not start to play it.
            if (active == entries_[current_].scene && ready) {
                guide_->HandOver();
                guide_.reset();
                StartHammer();
                return;
            }
            guide_->Frame();
            // A guide that finishes at all has failed here, even with its goal reached, because
            // the scene was never seen ready on the way.
            if (guide_->finished())
                Fail("STUCK", "the bot could not lead the way to " + entries_[current_].scene +
                                  ": " + guide_->lastLine());
            return;
        case Phase::enter:
            if (active == entries_[current_].scene && ready) {
                StartHammer();
            } else if (clock.unscaledTime() - hammerStartReal_ > kEnterSeconds) {
                Fail("STUCK", "the scene " + entries_[current_].scene + " did not show");
            }
            return;
        case Phase::hammer: {
            // Counts the scene that is really active, so scenes the gestures wander into are
            // included in the total.
            if (ready) scenesPlayed_.insert(active);
            const double game = clock.time() - hammerStartGame_;
            const double real = clock.unscaledTime() - hammerStartReal_;
            // The first test is in game time and the second in real time, which goes on when a
            // panel stops the clock.
            if (game >= secondsPerEntry_ ||
                real >= secondsPerEntry_ * kTurnRealFactor + kTurnRealExtraSeconds) {
                hammeredGame_ += game;
                finger_.Cancel();
                // Flips on every turn, so two entries in a row go home by different ways.
                homeVariantB_ = !homeVariantB_;
                home_.Start(homeVariantB_ ? WayHome::Variant::backContinuePauseHome
                                          : WayHome::Variant::pauseHome);
                phase_ = Phase::home;
                return;
            }
            hands_.Frame(dt, finger_);
            return;
        }
        case Phase::home: {
            // A touch still under way is finished before the way home takes its next step.
            if (finger_.busy()) return;
            const WayHome::Status status = home_.Frame(actions_, dt);
            if (status == WayHome::Status::deadEnd) {
                Fail("DEAD END",
                     std::string(home_.variant() == WayHome::Variant::pauseHome
                                     ? "pause -> home"
                                     : "back -> exit panel -> continue -> pause -> home") +
                         " did not reach the title: " + home_.note());
                return;
            }
            if (status != WayHome::Status::home) {
                // Any frame away from home starts the count again, so the title must hold for
                // kHomeSettleSeconds without a break.
                homeSeconds_ = 0;
                return;
            }
            // Something the monkey tapped last may still be on its way (an entrance that plays
            // its animation before it loads its game): the title must stay a moment.
            homeSeconds_ += dt;
            if (homeSeconds_ < kHomeSettleSeconds) return;
            homeSeconds_ = 0;
            // Checked only after the title has settled, when late payouts have been booked by
            // Watch().
            CheckLedger();
            // Without this, StartEntry() would set a new phase over a failure just reported.
            if (finished_) return;
            ++current_;
            StartEntry();
            return;
        }
        case Phase::done:
            return;
    }
}

}  // namespace bot
