// Fairness: the skewer scene is a game of timing, and a clumsy child (late taps beside the
// food, taps while the skewer is still on its way back, wobbly strokes that forget pieces)
// must finish it too, only slower; so must the bot's careful player, on a first visit with
// its lesson and on a later one.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "bot/Autoplay.h"
#include "stations/kitchen/skewer/SkewerFixture.h"
#include "stations/kitchen/skewer/SkewerPlayer.h"

namespace {

namespace sk = stations::skewer;

enum class Hand { careful, clumsy, veryClumsy };

struct PlayerCase {
    const char* who;
    Hand hand;
    std::uint32_t seed;  // of the throws and of the clumsy player's hand
    bool firstVisit;
    double limitSeconds;
};

// The careful player well within the make timer's two allowances (2 x 60 s); the clumsy
// ones slower, and far within the bot's ten minutes.
constexpr PlayerCase kPlayers[] = {
    {"careful", Hand::careful, 1, true, 60},
    {"careful", Hand::careful, 2, false, 60},
    {"clumsy", Hand::clumsy, 3, true, 120},
    {"clumsy", Hand::clumsy, 4, false, 120},
    {"clumsy", Hand::clumsy, 5, false, 120},
    {"very clumsy", Hand::veryClumsy, 6, true, 240},
    {"very clumsy", Hand::veryClumsy, 7, false, 240},
};

sk::SkewerPlayer::Style StyleOf(const PlayerCase& c) {
    sk::SkewerPlayer::Style style = sk::SkewerPlayer::Clumsy(c.seed);
    if (c.hand == Hand::veryClumsy) {
        // A second late and two food widths beside, and half the pieces forgotten.
        style.reactionMinSeconds = 0.6f;
        style.reactionMaxSeconds = 1.2f;
        style.wobbleUnits = 2.5f;
        style.brushWobbleUnits = 0.9f;
        style.forgetPieceChance = 0.5f;
    }
    return style;
}

class SkewerPlayersTest : public SkewerTest {
  protected:
    // Plays the scene through the player of `c`, by touch alone; the bot's last line.
    std::string PlayAs(const PlayerCase& c, int& exitCode) {
        kit::SceneTable table = app::SceneTable();
        for (kit::SceneEntry& row : table)
            if (row.name == sk::kSkewerSceneName && c.hand != Hand::careful)
                row.player = [style = StyleOf(c)](const std::string&) {
                    return std::make_unique<sk::SkewerPlayer>(style);
                };
        std::string error;
        std::unique_ptr<bot::Autoplay> bot =
            bot::Autoplay::Create(sk::kSkewerSceneName, table, error);
        if (!bot) return error;
        bot->AttachTo(eng());
        eng().scenes().Load(sk::kSkewerSceneName);
        skeweringSeconds_ = -1;
        const double start = eng().clock().time();
        for (int frame = 0; frame < 600 * 60 && !bot->finished(); ++frame) {
            Frames(1);
            if (skeweringSeconds_ < 0 && Find(sk::kGrillSetName))
                skeweringSeconds_ = eng().clock().time() - start;
        }
        if (!bot->finished()) bot->Stop();
        exitCode = bot->exitCode();
        return bot->lastLine();
    }
    double skeweringSeconds_ = -1;  // game time at which the grill came
};

double SecondsIn(const std::string& line) {
    const std::string marker = " finished in ";
    const auto at = line.find(marker);
    return at == std::string::npos ? -1 : std::stod(line.substr(at + marker.size()));
}

TEST_F(SkewerPlayersTest, CarefulAndClumsyPlayersAllFinishTheScene) {
    for (const PlayerCase& c : kPlayers) {
        SCOPED_TRACE(std::string(c.who) + " seed " + std::to_string(c.seed));
        core::Random::Seed(c.seed);
        if (c.firstVisit)
            engine::Preferences::Get().DeleteKey(sk::kTutorialKey);
        else
            engine::Preferences::Get().SetInt(sk::kTutorialKey, 1);
        ChooseDish(kDish, 1);
        int exitCode = -1;
        const std::string line = PlayAs(c, exitCode);
        EXPECT_EQ(exitCode, 0) << line;
        const double seconds = SecondsIn(line);
        EXPECT_GT(seconds, 0) << line;
        EXPECT_LT(seconds, c.limitSeconds) << line;
        std::printf("  %s player, seed %u%s: skewered in %.1f s; %s\n", c.who,
                    static_cast<unsigned>(c.seed), c.firstVisit ? ", first visit" : "",
                    skeweringSeconds_, line.c_str());
    }
}

}  // namespace
