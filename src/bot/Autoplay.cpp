/*
 * Turns a goal string and a repeat count into a list of goals for the BotDirector, which does the
 * playing. Create rejects what cannot be played, so a caller holds either a ready Autoplay or null
 * with an error line. A single dish or scene uses the director's one-goal constructor; the tour
 * and repeated runs use the list constructor, which also checks the save at the end.
 */
#include "bot/Autoplay.h"

#include "bot/Tour.h"

namespace bot {

std::unique_ptr<Autoplay> Autoplay::Create(const std::string& goal, const kit::SceneTable& scenes,
                                           std::string& error, int repeat) {
    if (goal.empty()) {
        error = "autoplay: no dish or scene given";
        return nullptr;
    }
    if (repeat < 1 || repeat > kMaxRepeat) {
        error = "autoplay: a run repeats from 1 to " + std::to_string(kMaxRepeat) + " times";
        return nullptr;
    }
    std::vector<std::string> round;
    if (goal == kTourGoal) {
        round = TourRound(scenes);
        if (round.empty()) {
            error = "autoplay: the bot can play nothing of the tour";
            return nullptr;
        }
    } else if (BotDirector::IsSceneGoal(scenes, goal)) {
        // This return comes before the kind check, so a station may be played alone once but not
        // repeated.
        if (repeat == 1) return std::unique_ptr<Autoplay>(new Autoplay(goal, true, scenes));
        const kit::SceneEntry* entry = kit::FindScene(scenes, goal);
        if (entry->kind != kit::SceneKind::miniGame) {
            error = "autoplay: '" + goal +
                    "' is played in an order, not from the title: --repeat takes a dish, a "
                    "mini-game or the tour";
            return nullptr;
        }
        round = {goal};
    } else {
        if (const std::string problem = DishProblem(goal, scenes); !problem.empty()) {
            error = "autoplay: " + problem;
            return nullptr;
        }
        if (repeat == 1) return std::unique_ptr<Autoplay>(new Autoplay(goal, false, scenes));
        round = {goal};
    }
    std::vector<std::string> goals;
    goals.reserve(round.size() * static_cast<std::size_t>(repeat));
    // A tour of 5 goals repeated 3 times gives 15 goals with a round length of 5, so rounds end
    // after goals 5, 10 and 15.
    for (int r = 0; r < repeat; ++r) goals.insert(goals.end(), round.begin(), round.end());
    return std::unique_ptr<Autoplay>(
        new Autoplay(goal, std::move(goals), round.size(), repeat, scenes));
}

std::string Autoplay::lastLine() const {
    if (finished()) return director_.lastLine();
    return "autoplay not finished: " + director_.Situation();
}

// A run that has already finished keeps its result, because GiveUp then returns at once.
void Autoplay::Stop() {
    director_.GiveUp(playsScene_ ? "the game stopped before the scene ended"
                                 : "the game stopped before the order was paid");
}

void Autoplay::OnRound(std::function<void(int round, int rounds)> callback) {
    director_.onRound = [rounds = rounds_, callback = std::move(callback)](int round) {
        if (callback) callback(round, rounds);
    };
}

}  // namespace bot
