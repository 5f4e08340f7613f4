// The mini-game lifecycle: level, pause, localized pictures and one result per round.
#include <vector>

#include "engine/io/Preferences.h"
#include "engine/render/SpriteRenderer.h"
#include "kit/MiniGame.h"
#include "kit/SceneRegistry.h"
#include "presentation/GameUI.h"
#include "presentation/LanguageLocalization.h"
#include "stations/StationFixture.h"

namespace {

using presentation::Language;

// Runs a small made-up mini-game through kit::MiniGame and checks the play count, the level, the
// pause, the localized objects and the round's result. SetUp() registers the scene with Build() as
// its builder, so Load(kGame) runs Build() again and sets up the current MiniGame instance from
// the fixture's fields. Those fields and the language must therefore be set before Load(). Counts
// and levels are read back from Preferences, which outlive a reload, and results gathers what the
// game reports through onResult.
class MiniGameTest : public StationTest {
  protected:
    static constexpr const char* kGame = "测试小游戏";

    void SetUp() override {
        StationTest::SetUp();
        kit::RegisterScenes(eng().scenes(), {{.name = kGame,
                                              .kind = kit::SceneKind::miniGame,
                                              .build = [this] { Build(); },
                                              .player = nullptr}});
    }
    void Build() {
        kit::MiniGame& game = kit::MiniGame::Instance();
        game.levelKey = "测试关卡";
        game.playCountKey = kPlays;
        game.countsPlayOnStart = countsPlayOnStart;
        auto& picture = world().CreateObject("暂停图");
        picture.AddComponent<engine::SpriteRenderer>();
        game.LocalizePicture(picture, "DG暂停");
        auto& chineseOnly = world().CreateObject("中文");
        auto& englishOnly = world().CreateObject("English");
        // Both start hidden, so the one for the current language is only seen if ShowOnlyIn turns
        // it on.
        chineseOnly.SetActive(false);
        englishOnly.SetActive(false);
        game.ShowOnlyIn(Language::Chinese, chineseOnly);
        game.ShowOnlyIn(Language::English, englishOnly);
        game.onResult = [this](bool won) { results.push_back(won); };
    }
    static std::string PictureText(const std::string& name) {
        return engine::Engine::Get()
            .world()
            .FindIncludingInactive(name)
            ->GetComponent<engine::SpriteRenderer>()
            ->text;
    }

    static constexpr const char* kPlays = "测试次数";
    // Read by Build(), so a change only takes effect at the next Load().
    bool countsPlayOnStart = true;
    std::vector<bool> results;
};

TEST_F(MiniGameTest, APlayIsCountedOnStartOrWhenTheGameCountsIt) {
    engine::Preferences& prefs = engine::Preferences::Get();
    Load(kGame);
    Load(kGame);
    // The default of -1 tells a missing key from a stored 0, which matters for the check after the
    // key is deleted.
    EXPECT_EQ(prefs.GetInt(kPlays, -1), 2);

    // A game that counts a play at the end of a round has the key, at 0, from its first visit.
    prefs.DeleteKey(kPlays);
    countsPlayOnStart = false;
    Load(kGame);
    EXPECT_EQ(prefs.GetInt(kPlays, -1), 0);
    kit::MiniGame::Instance().CountPlay();
    Load(kGame);
    // Only CountPlay() added to the count; the loads before and after it left it alone, so it is 1
    // and not 3.
    EXPECT_EQ(kit::MiniGame::Instance().PlayCount(), 1);
}

TEST_F(MiniGameTest, PicturesAndOneLanguageObjectsFollowTheLanguage) {
    for (const bool chinese : {true, false}) {
        presentation::LanguageLocalization::SetLanguage(chinese ? "Chinese" : "English", !chinese);
        Load(kGame);
        EXPECT_EQ(PictureText("暂停图"), chinese ? "暂停" : "Paused");
        // Find() passes over inactive objects, so a null result means the object is hidden in this
        // language.
        EXPECT_EQ(Find("中文") != nullptr, chinese);
        EXPECT_EQ(Find("English") != nullptr, !chinese);
        // A picture given once the game runs is shown in the language at once.
        auto& later = world().CreateObject("结束图");
        later.AddComponent<engine::SpriteRenderer>();
        kit::MiniGame::Instance().LocalizePicture(later, "Sushi游戏结束");
        EXPECT_EQ(PictureText("结束图"), chinese ? "游戏结束" : "Game Over");
    }
}

TEST_F(MiniGameTest, LevelPauseAndOneResultPerRound) {
    Load(kGame);
    kit::MiniGame& game = kit::MiniGame::Instance();
    // No level has been stored under the game's key yet, and the game then starts at 1.
    EXPECT_EQ(game.Level(), 1);
    game.SetLevel(3);
    EXPECT_EQ(engine::Preferences::Get().GetInt("测试关卡", 0), 3);
    EXPECT_EQ(game.Level(), 3);

    // Pausing stops the clock behind the scene's pause panel, from the game or by the player.
    presentation::GameUI& panel = presentation::GameUI::Instance();
    game.Pause();
    // A second pause must not take the stopped clock for the speed to go back to: a single
    // Continue() still has to bring the scale to 1.
    game.Pause();
    EXPECT_TRUE(game.paused());
    EXPECT_FLOAT_EQ(eng().clock().timeScale(), 0);
    EXPECT_TRUE(panel.objUI->activeSelf());
    game.Continue();
    EXPECT_FALSE(game.paused());
    EXPECT_FLOAT_EQ(eng().clock().timeScale(), 1);
    // Here the player pauses on the panel and the game's Pause() is not called; the game must
    // still report it, and its Continue() must close the panel.
    panel.Pause();
    EXPECT_TRUE(game.paused());
    game.Continue();
    EXPECT_FALSE(panel.objUI->activeSelf());
    EXPECT_FLOAT_EQ(eng().clock().timeScale(), 1);

    game.Finish(true);
    // The round is already decided, so this call changes nothing: onResult has fired once and the
    // stored result stays a success.
    game.Finish(false);
    EXPECT_EQ(results, std::vector<bool>{true});
    ASSERT_TRUE(game.result());
    EXPECT_TRUE(game.result()->success);
    EXPECT_EQ(game.result()->summary, std::string(kGame) + " won");
}

}  // namespace
