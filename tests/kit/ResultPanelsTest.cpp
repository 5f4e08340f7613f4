// The two result panels of the mini-games: what they show, whether they pause, and where their
// buttons lead.
#include "engine/io/Preferences.h"
#include "engine/render/SpriteRenderer.h"
#include "kit/results/ArcadeResultPanel.h"
#include "kit/results/ButtonBounce.h"
#include "kit/results/FishingResultPanel.h"
#include "stations/StationFixture.h"

namespace {

// Builds the arcade and the fishing result panel in a bare scene and checks what Success() and
// Fail() show, what they do to the clock and which scene each button leads to. SetUp() registers
// and loads a scene holding only a camera, since the panels are made by the tests themselves after
// loading. Each panel gets a frame before it is used. Scene changes take further frames, so the
// tests run on until the expected scene is active or count the loads.
class ResultPanelTest : public StationTest {
  protected:
    void SetUp() override {
        StationTest::SetUp();
        eng().scenes().Register("小游戏", [] {
            auto& camera = engine::Engine::Get().world().CreateObject("Main Camera");
            camera.SetTag("MainCamera");
            camera.AddComponent<engine::Camera>();
        });
        Load("小游戏");
    }
    // A handle whose object is gone or was never set counts as not shown.
    static bool Shown(const engine::ObjectHandle& o) { return o && o->activeInHierarchy(); }
    static bool Bounces(const engine::ObjectHandle& o) {
        // The bounce component sits on the button in either case; its enabled flag decides whether
        // the button bounces.
        return o->GetComponent<kit::ButtonBounce>()->enabled();
    }
    engine::Preferences& Prefs() { return engine::Preferences::Get(); }
};

TEST_F(ResultPanelTest, SuccessAndFailBothStayShownWithTheBurstStoppedAndTheGameRunning) {
    kit::ArcadeResultPanel& panel = kit::BuildArcadeResultPanel();
    Frames(1);
    EXPECT_FALSE(Shown(panel.objUI));
    panel.Success();
    Frames(2);
    EXPECT_TRUE(Shown(panel.success));
    // Either state will do, because a burst can stop emitting while its particles are still
    // playing.
    EXPECT_TRUE(panel.ps->isEmitting() || panel.ps->isPlaying());
    panel.Fail();
    Frames(1);
    // Fail() does not hide what Success() has shown; it adds its own picture and stops the burst.
    EXPECT_TRUE(Shown(panel.success));
    EXPECT_TRUE(Shown(panel.fail));
    EXPECT_FALSE(panel.ps->isEmitting());
    EXPECT_EQ(eng().clock().timeScale(), 1.0f);  // this variant never pauses by itself
}

TEST_F(ResultPanelTest, ReturnMarksThePuzzleSeenAndGoesToTheTitleThenPlayAgainBounces) {
    // Both values must be stored before Success(), which picks the bouncing button by them.
    Prefs().SetInt(kit::ArcadeResultPanel::kFirstRunPuzzleKey, 1);
    Prefs().SetInt(kit::ArcadeResultPanel::kPuzzleLevelKey, 4);
    kit::ArcadeResultPanel& panel = kit::BuildArcadeResultPanel();
    Frames(1);
    panel.Success();
    EXPECT_TRUE(Bounces(panel.objBack));  // first puzzle run, level 4: the way home bounces
    panel.Return();
    // Return() overwrites the 1 stored above with -1, so the first run no longer counts as new.
    EXPECT_EQ(Prefs().GetInt(kit::ArcadeResultPanel::kFirstRunPuzzleKey), -1);
    ASSERT_TRUE(
        RunUntil([&] { return eng().scenes().activeScene() == presentation::SceneNames::kTitle; }));

    Load("小游戏");
    kit::ArcadeResultPanel& again = kit::BuildArcadeResultPanel();
    Frames(1);
    // With the first run marked as seen, a failed round makes the play-again button bounce and
    // leaves the way home still.
    again.Fail();
    EXPECT_TRUE(Bounces(again.objNext));
    EXPECT_FALSE(Bounces(again.objBack));
}

TEST_F(ResultPanelTest, PlayAgainReloadsDirectlyWithoutTheCover) {
    kit::ArcadeResultPanel& panel = kit::BuildArcadeResultPanel();
    Frames(1);
    // The scene is reloaded under its own name, so only the load counter can show that anything
    // happened.
    const int loads = eng().scenes().loadCount();
    panel.Replay();
    EXPECT_FALSE(presentation::SceneLoader::Instance().coverShown());
    Frames(2);
    EXPECT_EQ(eng().scenes().loadCount(), loads + 1);
    EXPECT_EQ(eng().scenes().activeScene(), "小游戏");
}

TEST_F(ResultPanelTest, TheFishingPanelPausesAndItsButtonsGoOnThroughTheCover) {
    kit::FishingResultPanel& panel =
        kit::BuildFishingResultPanel(presentation::SceneNames::kRestaurant);
    Frames(1);
    panel.Fail();
    EXPECT_EQ(eng().clock().timeScale(), 0.0f);
    EXPECT_EQ(panel.img->glyph, panel.fail);
    // The clock is stopped by now, yet frames still run and the panel can change its picture.
    Frames(1);
    panel.Success();
    EXPECT_EQ(panel.img->glyph, panel.success);

    // Return names its scene and runs the clock again.
    panel.Return(panel.returnScene);
    // The panel stopped the clock itself, so leaving has to start it again, or the next scene
    // would begin frozen.
    EXPECT_EQ(eng().clock().timeScale(), 1.0f);
    EXPECT_TRUE(presentation::SceneLoader::Instance().coverShown());
    ASSERT_TRUE(RunUntil(
        [&] { return eng().scenes().activeScene() == presentation::SceneNames::kRestaurant; }));
}

// Both panels keep their two buttons and their picture and caption on the card, the caption
// clear of the buttons (the buttons used to hang below the card's edge).
TEST_F(ResultPanelTest, ThePictureCaptionAndButtonsLieOnTheCard) {
    struct Box {
        float left, right, bottom, top;
    };
    auto box = [](const engine::GameObject& o) {
        const auto* sprite = o.GetComponent<engine::SpriteRenderer>();
        const engine::Vec3 at = o.transform().position();
        const engine::Vec3 scale = o.transform().lossyScale();
        // Half the size, scaled by all parents: a sprite 4 wide at scale 0.5 reaches 1 unit to
        // each side. The box takes the position as the sprite's centre.
        const float w = sprite->size.x * scale.x / 2, h = sprite->size.y * scale.y / 2;
        return Box{at.x - w, at.x + w, at.y - h, at.y + h};
    };
    auto inside = [](Box in, Box out) {
        return in.left >= out.left && in.right <= out.right && in.bottom >= out.bottom &&
               in.top <= out.top;
    };
    kit::ArcadeResultPanel& arcade = kit::BuildArcadeResultPanel();
    kit::FishingResultPanel& fishing =
        kit::BuildFishingResultPanel(presentation::SceneNames::kRestaurant);
    Frames(1);
    arcade.Success();
    fishing.Success();
    // Another frame after the results are shown, so that the boxes are measured on the panels as
    // displayed.
    Frames(1);
    for (engine::GameObject* root : {arcade.objUI.get(), fishing.objUI.get()}) {
        ASSERT_NE(root, nullptr);
        SCOPED_TRACE(root->name());
        const engine::GameObject* plate = root->FindChild("Plate");
        ASSERT_NE(plate, nullptr);
        const Box card = box(*plate);
        const Box again = box(*root->FindChild("objNext"));
        EXPECT_TRUE(inside(again, card));
        EXPECT_TRUE(inside(box(*root->FindChild("objBack")), card));
        std::vector<const engine::SpriteRenderer*> words;
        // Text that is not active is left out, since it cannot cover anything on the card.
        for (const auto* sprite : plate->GetComponentsInChildren<engine::SpriteRenderer>())
            if (sprite->kind == engine::SpriteRenderer::Kind::Text &&
                sprite->gameObject().activeInHierarchy())
                words.push_back(sprite);
        // Without a caption the loop below would check nothing and the test would still pass.
        ASSERT_FALSE(words.empty());
        for (const auto* text : words) {
            const Box b = box(text->gameObject());
            EXPECT_TRUE(inside(b, card));
            // The caption has to end above the top edge of the play-again button; touching it is
            // not enough.
            EXPECT_GT(b.bottom, again.top);
        }
    }
}

}  // namespace
