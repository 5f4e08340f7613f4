// The fish bowl in a scene of its own, built with its builder as the restaurant builds it.
#include "restaurant/FishBowl.h"

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hub/HubFixture.h"
#include "presentation/SceneNames.h"
#include "restaurant/FishBowlPanel.h"
#include "restaurant/FishIconControl.h"

namespace {

namespace names = presentation::SceneNames;

// The builder names each icon object "FishIcon_" plus one of these kinds, so they also serve as
// lookup keys.
constexpr const char* kKinds[] = {"金枪鱼", "螃蟹", "虾", "鱿鱼", "三文鱼"};

class FishBowlTest : public HubTest {
  protected:
    // The panel is built while the scene loads, so a test that needs a certain stock or a
    // registered fishing scene sets it up before calling this.
    void LoadBowlScene() {
        LoadScene("鱼缸场景", [] {
            auto& world = engine::Engine::Get().world();
            auto& camera = world.CreateObject("Main Camera");
            camera.SetTag("MainCamera");
            camera.AddComponent<engine::Camera>();
            auto& canvas = world.CreateObject("Canvas");
            canvas.AddComponent<engine::Canvas>();
            restaurant::BuildFishBowlPanel(canvas);
        });
    }
    // Searches inactive objects too, because icons are also read while the panel is closed. The
    // result is dereferenced directly, so kind must be one of kKinds.
    restaurant::FishIconControl& Icon(const std::string& kind) {
        return *world()
                    .FindIncludingInactive("FishIcon_" + kind)
                    ->GetComponent<restaurant::FishIconControl>();
    }
    static bool PanelShown() { return restaurant::FishBowl::Instance().isShown(); }
};

TEST_F(FishBowlTest, EachIconShowsTheStockOfItsKindAnEmptyOneAsX0) {
    // Asks for far more than the stock of 100; the count ends at 0 and not below.
    Data().RequireFish("虾", -1000);
    LoadBowlScene();
    ASSERT_EQ(restaurant::FishBowl::Instance().fishIcons.size(), 5u);
    for (const char* kind : kKinds)
        EXPECT_EQ(Icon(kind).textNumber->text, std::string(kind) == "虾" ? "x0" : "x100") << kind;
}

TEST_F(FishBowlTest, HighlightingWhitensAndMarksEveryMissingKindAndGreysTheOthers) {
    LoadBowlScene();
    restaurant::FishBowl& bowl = restaurant::FishBowl::Instance();
    bowl.Show();
    // Opening the panel alone marks nothing; marks come from HighlightFish.
    for (const char* kind : kKinds) EXPECT_FALSE(Icon(kind).markedMissing()) << kind;
    bowl.HighlightFish({{"虾", 0}, {"鱿鱼", 0}});
    EXPECT_TRUE(PanelShown());
    for (const char* kind : kKinds) {
        const bool missing = std::string(kind) == "虾" || std::string(kind) == "鱿鱼";
        EXPECT_EQ(Icon(kind).picture->color,
                  missing ? engine::kWhite : restaurant::FishIconControl::kGrey)
            << kind;
        // The frame and the hand are up over the missing kinds only.
        EXPECT_EQ(Icon(kind).markedMissing(), missing) << kind;
    }
    // A later dish short of another kind moves the marks.
    bowl.HighlightFish({{"三文鱼", 0}});
    // Each call replaces the earlier marks: shrimp was marked by the first call and is absent from
    // the second.
    EXPECT_FALSE(Icon("虾").markedMissing());
    EXPECT_TRUE(Icon("三文鱼").markedMissing());
    EXPECT_TRUE(Logged("高亮虾"));
    EXPECT_TRUE(Logged("高亮鱿鱼"));
    // Tuna was in neither call, so it must have no log line.
    EXPECT_FALSE(Logged("高亮金枪鱼"));
}

TEST_F(FishBowlTest, TheBowlButtonOpensAndClosesThePanelAndSoDoesTheCloseButton) {
    LoadBowlScene();
    EXPECT_FALSE(PanelShown());
    TapWidget("FishBowlButton");
    EXPECT_TRUE(PanelShown());
    TapWidget("FishBowlButton");
    EXPECT_FALSE(PanelShown());
    // Opens the panel again, so that the close button has something to close.
    TapWidget("FishBowlButton");
    TapWidget("FishBowlClose");
    EXPECT_FALSE(PanelShown());
}

TEST_F(FishBowlTest, AnIconGoesFishingForItsKindEvenInStockOnlyWhenTheGameHasFishing) {
    // The pass without fishing has to come first, since nothing here removes the scene once it is
    // registered.
    for (const bool fishingExists : {false, true}) {
        SCOPED_TRACE(fishingExists);
        if (fishingExists) RegisterEmptyScene(names::kFishing);
        LoadBowlScene();
        TapWidget("FishBowlButton");
        // Tuna was not reduced, so this tap shows that a kind in stock can be fished for as well.
        TapWidget("FishIcon_金枪鱼");
        presentation::SceneLoader& loader = presentation::SceneLoader::Instance();
        if (!fishingExists) {
            EXPECT_EQ(Data().GetGameData().mainFish, std::nullopt);
            EXPECT_FALSE(loader.coverShown());
            // The same wait is long enough to reach the fishing scene in the other pass, so
            // staying here means no load was started.
            Seconds(1.2);
            EXPECT_EQ(eng().scenes().activeScene(), "鱼缸场景");
            continue;
        }
        // The kind is already recorded right after the tap, before the fishing scene becomes
        // active.
        EXPECT_EQ(Data().GetGameData().mainFish, "金枪鱼");
        EXPECT_EQ(loader.GetSceneName(), names::kFishing);
        Seconds(1.2);
        EXPECT_EQ(eng().scenes().activeScene(), names::kFishing);
    }
}

}  // namespace
