// Every first-run tip of the mini-games dims the scene and shows the tapping finger on the
// first visit, and both go once the tip closes: the whole first round used to be played dimmed,
// since the closing calls did not see the spotlight and the finger that Create() had made.
#include "engine/io/Preferences.h"
#include "minigames/arcade/fruit/FruitNames.h"
#include "minigames/arcade/puzzle/PuzzleNames.h"
#include "minigames/fishing/FishingNames.h"
#include "presentation/LightPos.h"
#include "presentation/SpotlightOverlay.h"
#include "presentation/TipsDirection.h"
#include "presentation/TipsFinger.h"
#include "stations/StationFixture.h"

namespace {

class FirstRunTipsTest : public StationTest {
  protected:
    static bool Dimmed() {
        const presentation::LightPos* light = presentation::LightPos::Find();
        const presentation::SpotlightOverlay* overlay =
            light ? light->spriteRenderer.get() : nullptr;
        return overlay && overlay->enabled();
    }
    // The tapping finger, the direction pointer, or the lake's own lesson finger.
    bool PointerShown() {
        const presentation::TipsFinger* finger = presentation::TipsFinger::Find();
        const presentation::TipsDirection* direction = presentation::TipsDirection::Find();
        return (finger && finger->isShown()) ||
               (direction && (direction->arrowsShown() || direction->handShown())) ||
               Find("objFinger") != nullptr;
    }
};

TEST_F(FirstRunTipsTest, EachTipDimsAndPointsOnTheFirstVisitAndLetsGoOnceItCloses) {
    struct Case {
        const char* scene;
        const char* firstRunKey;
    };
    const Case cases[] = {
        {minigames::fishing::kSceneName, minigames::fishing::kFirstRunKey},
        {minigames::fruit::kSceneName, minigames::fruit::kFirstRunKey},
        {minigames::puzzle::kSceneName, minigames::puzzle::kFirstRunKey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        engine::Preferences::Get().DeleteKey(c.firstRunKey);
        eng().clock().SetTimeScale(1);
        Load(c.scene);
        Frames(3);
        EXPECT_TRUE(Dimmed());
        EXPECT_TRUE(PointerShown());
        // The bot plays the round through; its first move closes the tip.
        int code = -1;
        const std::string line = PlayWithBot(c.scene, &code);
        EXPECT_EQ(code, 0) << line;
        EXPECT_EQ(engine::Preferences::Get().GetString(c.firstRunKey), "true");
        EXPECT_FALSE(Dimmed());
        EXPECT_FALSE(PointerShown());
    }
}

}  // namespace
