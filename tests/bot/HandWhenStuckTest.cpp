// A child who hesitates is shown what to do: every dish and every mini-game played whole by the
// bot, which before each touch it is about to make keeps its finger still for 6 s of game time
// and looks for a pointing hand on screen (in what the frame draws) during the last 1.5 s of
// that wait, in at least half of its frames (a hand may fade or slide in a loop, but not go
// away while the child still waits). The few touches where waiting makes no sense (a fish
// biting, a robot coming) or that are no step to show (a free choice, a grown-up's panel) are
// listed below with the reason and played without the wait.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ads/HostBridge.h"
#include "ads/ScriptedHost.h"
#include "app/SceneTable.h"
#include "bot/Autoplay.h"
#include "bot/OverlayPlayer.h"
#include "bot/Tour.h"
#include "kit/SceneResult.h"
#include "minigames/dodge/DodgePlayer.h"
#include "presentation/LanguageLocalization.h"
#include "presentation/SceneNames.h"
#include "presentation/ShownPointers.h"
#include "save/InitialContent.h"
#include "support/GameFixture.h"

namespace {

constexpr float kHesitateSeconds = 6.0f;
// The hand is looked for from here to the end of the wait: the stuck hands come after 4 s, and
// some fade or slide in a loop.
constexpr float kLookFromSeconds = 4.5f;
// The same action again and again (a climb of a hundred jumps) is waited on this many times.
constexpr int kHeldPerAction = 10;

// Touches played without the wait, by scene ("" any) and the start of the bot's note of what
// it does, with the reason.
struct Exception {
    std::string_view scene;
    std::string_view action;
    std::string_view why;
};
namespace names = presentation::SceneNames;
constexpr Exception kExceptions[] = {
    {"", "closing ", "a grown-up's panel over the scene (an ad card, a gate, a pop-up)"},
    {"", "declining the continue offer", "a grown-up's choice, shown alike on both buttons"},
    {"", "no video to continue", "a grown-up's panel"},
    {names::kRestaurant, "watching the video that unlocks",
     "a grown-up's choice: watch a video or not, both buttons alike"},
    {names::kTitle, "opening the mini-game row", "a free choice: the title's hand is for guests"},
    {names::kTitle, "entering ", "a free choice: the title's hand is for guests"},
    {"", "the round is over", "play again or go back: a free choice (one button bounces)"},
    {"", "the climb is over", "play again or go back: a free choice (one button bounces)"},
    {names::kDodgeGame, "putting a finger on the arena",
     "dodging: the hand comes when something comes at the ninja, as waiting cannot"},
    {names::kFishing, "reeling in", "a fish biting: it is reeled in at once or gets away"},
};

[[nodiscard]] const Exception* Find(std::span<const Exception> table, const std::string& scene,
                                    const std::string& action) {
    for (const Exception& e : table)
        if ((e.scene.empty() || e.scene == scene) && action.starts_with(e.action)) return &e;
    return nullptr;
}

// What the bot saw before the touches of one action of one scene.
struct Seen {
    int touches = 0;
    int withoutHand = 0;
    float farthestPixels = 0;  // the largest distance from a touch to the nearest hand
};

struct Goal {
    std::string name;
    bool game = false;  // a mini-game, played from the title for its first levels; else a dish
    std::string lang;   // "zh" or "en": hands placed by a text's size move with the language
};
// Rounds of each mini-game: its first levels, of the kinds that teach something new.
constexpr int kGameRounds = 3;

void PrintTo(const Goal& goal, std::ostream* out) {
    *out << goal.name << " (" << goal.lang << ")";
}

// The bot's note without what changes from touch to touch: "throwing at a fish 2.148573 away
// (0 landed)" -> "throwing at a fish # away".
std::string ActionOf(std::string note) {
    for (std::size_t open; (open = note.find(" (")) != std::string::npos;) {
        const std::size_t close = note.find(')', open);
        if (close == std::string::npos) break;
        note.erase(open, close + 1 - open);
    }
    std::string out;
    for (std::size_t i = 0; i < note.size(); ++i) {
        const std::size_t end = note.find_first_not_of("0123456789.", i);
        const std::size_t length = (end == std::string::npos ? note.size() : end) - i;
        if (length > 0 && note.substr(i, length).find('.') != std::string::npos &&
            std::isdigit(static_cast<unsigned char>(note[i]))) {
            out += '#';
            i += length - 1;
            continue;
        }
        out += note[i];
    }
    return out;
}

std::vector<Goal> Goals() {
    std::vector<Goal> goals;
    for (const char* lang : {"zh", "en"}) {
        for (const auto& d : save::InitialDishes())
            goals.push_back({std::string(d.name), false, lang});
        for (const kit::SceneEntry& e : app::SceneTable())
            if (e.kind == kit::SceneKind::miniGame && e.player)
                goals.push_back({e.name, true, lang});
    }
    return goals;
}

class HandWhenStuckTest : public GameTest, public ::testing::WithParamInterface<Goal> {
  protected:
    [[nodiscard]] presentation::RunSettings RunForTest() const override {
        presentation::RunSettings run = GameTest::RunForTest();
        run.lang = GetParam().lang;
        return run;
    }
    void SetUp() override {
        GameTest::SetUp();
        app::RegisterScenes(eng().scenes());
        // The dodging game's rounds play its first three levels, one of each kind (robots,
        // bombs, targets), where the bot's own row plays level 1 only.
        table_ = app::SceneTable();
        for (kit::SceneEntry& e : table_)
            if (e.name == presentation::SceneNames::kDodgeGame)
                e.player = [this](const std::string&) -> std::unique_ptr<bot::ScenePlayer> {
                    return std::make_unique<minigames::dodge::DodgePlayer>(1 + dodgeVisits_++ % 3);
                };
        // A locked dish's video is watched to its end, as the desktop's host does.
        ads::HostBridge::SetHost(
            std::make_unique<ads::ScriptedHost>(ads::ScriptedHost::Outcome::success));
    }

    // The hands drawn now: the nearest one's distance to `at` (screen pixels), or -1 for none.
    float NearestHand(engine::Vec2 at) {
        eng().BuildDrawList(frame_);
        float nearest = -1;
        for (const presentation::ShownHand& hand : presentation::ShownHands(frame_)) {
            const float d = engine::Vec2::Distance(hand.screen, at);
            if (nearest < 0 || d < nearest) nearest = d;
        }
        return nearest;
    }

    engine::DrawList frame_;
    kit::SceneTable table_;
    int dodgeVisits_ = 0;
};

TEST_P(HandWhenStuckTest, EveryTouchIsShownByAHandWhenTheChildWaits) {
    const Goal& goal = GetParam();
    if (!goal.game && !bot::DishProblem(goal.name, app::SceneTable()).empty())
        GTEST_SKIP() << bot::DishProblem(goal.name, app::SceneTable());
    std::string error;
    auto bot = bot::Autoplay::Create(goal.name, table_, error, goal.game ? kGameRounds : 1);
    ASSERT_TRUE(bot) << error;

    std::map<std::pair<std::string, std::string>, Seen> seen;  // by scene and action
    std::pair<std::string, std::string> action;
    bool waiting = false;  // the finger holds back a touch
    float waited = 0;
    engine::Vec2 touch{};
    int looks = 0;             // frames looked at in the wait
    int handFrames = 0;        // of which showed a hand
    float nearest = -1;        // from the touch to a hand, over the look; -1 while none was drawn
    bool endedBefore = false;  // the round had ended or a panel was up when the wait began
    bot::PressHold hold;
    hold.seconds = [&](engine::Vec2 at) {
        action = {eng().scenes().activeScene(), bot->director().Situation()};
        const std::string& state = action.second;
        // Situation(): "scene '<name>', <what the bot does>".
        const std::size_t comma = state.find("', ");
        action.second = ActionOf(comma == std::string::npos ? state : state.substr(comma + 3));
        if (Find(kExceptions, action.first, action.second)) return 0.0f;
        if (auto it = seen.find(action); it != seen.end() && it->second.touches >= kHeldPerAction)
            return 0.0f;
        waiting = true;
        endedBefore = kit::ActiveSceneResult().has_value() || bot::OverlayUp();
        touch = at;
        waited = 0;
        looks = handFrames = 0;
        nearest = -1;
        return kHesitateSeconds;
    };
    hold.held = [&](engine::Vec2) {
        waiting = false;
        // A timed round that ended while the child waited (its result, or the continue offer
        // over it): the touch is moot.
        if (!endedBefore && (kit::ActiveSceneResult() || bot::OverlayUp())) return false;
        Seen& s = seen[action];
        ++s.touches;
        if (handFrames * 2 < looks || looks == 0) {
            ++s.withoutHand;
            return true;
        }
        s.farthestPixels = std::max(s.farthestPixels, nearest);
        return true;
    };
    bot->SetPressHold(hold, 3600);
    bot->AttachTo(eng());
    eng().scenes().Load(presentation::SceneNames::kTitle);
    Frames(1);
    ASSERT_EQ(presentation::LanguageLocalization::IsChinese, goal.lang == "zh");

    const engine::Clock& clock = eng().clock();
    for (int frame = 0; frame < 60 * 60 * 60 && !bot->finished(); ++frame) {
        Frames(1);
        if (!waiting) continue;
        waited += clock.timeScale() > 0 ? clock.deltaTime() : clock.unscaledDeltaTime();
        if (waited < kLookFromSeconds) continue;
        const float d = NearestHand(touch);
        ++looks;
        if (d < 0) continue;
        ++handFrames;
        if (nearest < 0 || d < nearest) nearest = d;
    }
    if (!bot->finished()) bot->Stop();
    EXPECT_EQ(bot->exitCode(), 0) << bot->lastLine();

    std::printf("  %s (%s): %s\n", goal.name.c_str(), goal.lang.c_str(), bot->lastLine().c_str());
    for (const auto& [where, s] : seen) {
        std::printf("    %-4s %s | %s: %d touches, %d without a hand, farthest %.0f px\n",
                    s.withoutHand ? "GAP" : "ok", where.first.c_str(), where.second.c_str(),
                    s.touches, s.withoutHand, s.farthestPixels);
        EXPECT_EQ(s.withoutHand, 0) << where.first << ": " << where.second << ": no hand in "
                                    << s.withoutHand << " of " << s.touches << " touches";
    }
    EXPECT_FALSE(seen.empty()) << "the bot touched nothing";
}

INSTANTIATE_TEST_SUITE_P(EveryDishAndGame, HandWhenStuckTest, ::testing::ValuesIn(Goals()),
                         [](const ::testing::TestParamInfo<Goal>& info) {
                             return (info.param.game ? "game" : "dish") +
                                    std::to_string(info.index) + "_" + info.param.lang;
                         });

}  // namespace
