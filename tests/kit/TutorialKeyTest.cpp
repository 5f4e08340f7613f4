// A first-run tutorial is asked for by its preference key: missing before, the string "true"
// once the tutorial has been closed. Stations and mini-games keep it alike.
#include <gtest/gtest.h>

#include "engine/io/Preferences.h"
#include "kit/MiniGame.h"
#include "kit/Station.h"
#include "support/EngineFixture.h"

namespace {

class TutorialKeyTest : public EngineTest {};

template <class Lifecycle>
void ExpectTutorialKey(Lifecycle& lifecycle, const char* key) {
    engine::Preferences& prefs = engine::Preferences::Get();
    EXPECT_FALSE(lifecycle.FirstRun());  // no key: no tutorial
    lifecycle.tutorialKey = key;
    EXPECT_TRUE(lifecycle.FirstRun());
    lifecycle.MarkTutorialSeen();
    EXPECT_EQ(prefs.GetString(key), "true");
    EXPECT_FALSE(lifecycle.FirstRun());
    prefs.DeleteAll();  // deleting every key brings the tutorial back
    EXPECT_TRUE(lifecycle.FirstRun());
}

TEST_F(TutorialKeyTest, AStationAndAMiniGameMarkTheirTutorialSeenWithTheStringTrue) {
    auto& station = world().CreateObject("Station").AddComponent<kit::Station>();
    ExpectTutorialKey(station, "runCutFood");
    auto& game = world().CreateObject("MiniGame").AddComponent<kit::MiniGame>();
    ExpectTutorialKey(game, "runKillFruits");
}

}  // namespace
