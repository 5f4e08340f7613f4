#include "presentation/SceneLoader.h"

#include <algorithm>

#include "PresentationFixture.h"
#include "core/WaitToDoSomething.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Widget.h"

namespace {

using presentation::SceneLoader;

// Counts its updates and the game time they saw; schedules a delayed call when it starts.
struct Probe : engine::Component {
    int updates = 0;
    double gameSeconds = 0;
    // Starts at -1 so that a Start that did not run cannot pass for one that saw a stopped clock,
    // which records 0.
    float timeScaleAtStart = -1;
    bool delayedCallRan = false;
    void Start() override {
        timeScaleAtStart = engine::Engine::Get().clock().timeScale();
        // Scheduled from Start, so in a frozen scene the call is set up while no game time passes.
        // The lambda holds the probe itself, so the call must have run or been dropped before the
        // probe goes.
        core::WaitToDoSomething::Instance().DoThis(0.1f, [this] { delayedCallRan = true; });
    }
    void Update() override {
        ++updates;
        // Adds 0 under a stopped clock, whereas `updates` still rises. Together the two tell a
        // scene that is frozen from one that is not running at all.
        gameSeconds += engine::Engine::Get().clock().deltaTime();
    }
};

class SceneLoaderTest : public PresentationTest {
  protected:
    void SetUp() override {
        PresentationTest::SetUp();
        eng().scenes().Register("旧场景", [] {
            engine::Engine::Get().world().CreateObject("Old").AddComponent<Probe>();
        });
        eng().scenes().Register("新场景", [] {
            auto& world = engine::Engine::Get().world();
            world.CreateObject("New").AddComponent<Probe>();
            // The new scene's own interface, which the cover must lie over.
            auto& canvasObject = world.CreateObject("NewCanvas");
            // The cover has to beat this order. The panel below fills 1920 x 1080, so it also lies
            // under the point (960, 540) where the raycast is made.
            canvasObject.AddComponent<engine::Canvas>().sortingOrder = 100;
            auto& panel = world.CreateObject("NewPanel", &canvasObject);
            panel.AddComponent<engine::Widget>().sizePixels = {1920, 1080};
            panel.AddComponent<engine::Image>();
        });
        eng().scenes().Load("旧场景");
        Frames(1);
    }
    Probe* ProbeOf(const char* name) {
        engine::GameObject* o = world().Find(name);
        // Null stands both for an object that is not found and for one without a probe.
        return o ? o->GetComponent<Probe>() : nullptr;
    }
    const std::string& Active() { return eng().scenes().activeScene(); }
};

TEST_F(SceneLoaderTest, CoverHidesTheChangeAndTheNewSceneWaitsFrozenForShowScene) {
    SceneLoader& loader = SceneLoader::Instance();
    loader.LoadScene("新场景", true, true);
    EXPECT_EQ(loader.GetSceneName(), "新场景");
    ASSERT_TRUE(loader.coverShown());
    EXPECT_FLOAT_EQ(loader.cover()->color.a, 1.0f);

    // The old scene runs on for one second behind the cover.
    Probe* old = ProbeOf("Old");
    const int before = old->updates;
    Frames(59);
    EXPECT_EQ(Active(), "旧场景");
    EXPECT_EQ(old->updates, before + 59);
    Frames(1);
    ASSERT_EQ(Active(), "新场景");
    EXPECT_FLOAT_EQ(eng().clock().timeScale(), 0.0f);
    EXPECT_FALSE(loader.loading());

    // Built and running, but frozen: no game time, no delayed call.
    Frames(30);
    Probe* fresh = ProbeOf("New");
    ASSERT_NE(fresh, nullptr);
    EXPECT_FLOAT_EQ(fresh->timeScaleAtStart, 0.0f);
    EXPECT_EQ(fresh->updates, 30);
    EXPECT_DOUBLE_EQ(fresh->gameSeconds, 0.0);
    EXPECT_FALSE(fresh->delayedCallRan);
    EXPECT_TRUE(loader.coverShown());

    // The kept cover is drawn over the new scene's interface and takes the presses.
    engine::DrawList frame;
    eng().BuildDrawList(frame);
    const auto sorted = frame.Sorted();
    ASSERT_FALSE(sorted.empty());
    EXPECT_EQ(sorted.back()->layer, SceneLoader::kCoverSortingOrder);
    const bool fullScreenCover = std::any_of(sorted.begin(), sorted.end(), [](const auto* item) {
        return item->layer == SceneLoader::kCoverSortingOrder &&
               item->kind == engine::DrawKind::Shape && item->size.x >= 1920 &&
               item->size.y >= 1080 && item->color.a == 1.0f;
    });
    EXPECT_TRUE(fullScreenCover);
    const auto hits = eng().System<engine::UISystem>().RaycastAll({960, 540});
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front(), &loader.cover()->gameObject());

    loader.ShowScene();
    EXPECT_FLOAT_EQ(eng().clock().timeScale(), 1.0f);
    EXPECT_FALSE(loader.coverShown());
    Seconds(0.2);
    EXPECT_GT(fresh->gameSeconds, 0.1);
    EXPECT_TRUE(fresh->delayedCallRan);
}

// Stops the clock in every frame, as a game that stands still until it is touched.
struct ClockStopper : engine::Component {
    void Update() override { engine::Engine::Get().clock().SetTimeScale(0); }
};

TEST_F(SceneLoaderTest, AStoppedClockDoesNotHoldTheChange) {
    // Paused before the change was asked, or stopped again by the old scene in every frame:
    // the cover's second is real time either way.
    for (const bool stopperInScene : {false, true}) {
        SCOPED_TRACE(stopperInScene ? "stopped every frame" : "stopped before");
        eng().scenes().Load("旧场景");
        Frames(1);
        if (stopperInScene) world().CreateObject("Stopper").AddComponent<ClockStopper>();
        eng().clock().SetTimeScale(0);
        Frames(1);
        SceneLoader::Instance().LoadScene("新场景", true, false);
        Frames(59);
        EXPECT_EQ(Active(), "旧场景");
        EXPECT_TRUE(SceneLoader::Instance().coverShown());
        Frames(1);
        EXPECT_EQ(Active(), "新场景");
        SceneLoader::Instance().ShowScene();
        EXPECT_FLOAT_EQ(eng().clock().timeScale(), 1.0f);
    }
}

TEST_F(SceneLoaderTest, UnknownSceneLeavesCoverAndClockAndDirectReloadSkipsBoth) {
    SceneLoader& loader = SceneLoader::Instance();
    loader.LoadScene("没有这个场景", true, true);
    Seconds(1.5);
    EXPECT_TRUE(engine::Logger::Get().Contains("场景不存在: 没有这个场景"));
    EXPECT_EQ(Active(), "旧场景");
    EXPECT_TRUE(loader.coverShown());
    // The clock is stopped only for a scene that gets built. An unknown name leaves the old scene
    // running at normal speed under the cover, until ShowScene takes the cover away.
    EXPECT_FLOAT_EQ(eng().clock().timeScale(), 1.0f);
    EXPECT_FALSE(SceneLoader::ReloadDirect("没有这个场景"));
    loader.ShowScene();

    // Direct reload: no cover, no wait, the clock as it was.
    eng().clock().SetTimeScale(0.5f);
    const int loads = eng().scenes().loadCount();
    // True means the reload was accepted. The scene itself changes at the end of the frame, hence
    // the single frame before the checks.
    EXPECT_TRUE(SceneLoader::ReloadDirect("新场景"));
    EXPECT_FALSE(loader.coverShown());
    Frames(1);
    EXPECT_EQ(Active(), "新场景");
    EXPECT_EQ(eng().scenes().loadCount(), loads + 1);
    EXPECT_FLOAT_EQ(eng().clock().timeScale(), 0.5f);
}

TEST_F(SceneLoaderTest, TheFirstChangeAskedWinsOverEveryLaterOneUntilItsSceneIsBuilt) {
    SceneLoader& loader = SceneLoader::Instance();
    loader.LoadScene("新场景", true, true);
    Seconds(0.5);
    // A timer running out behind the cover asks for another scene: refused.
    loader.LoadScene("旧场景", true, true);
    EXPECT_FALSE(SceneLoader::ReloadDirect("旧场景"));
    EXPECT_EQ(loader.GetSceneName(), "新场景");
    EXPECT_TRUE(engine::Logger::Get().Contains("旧场景 refused"));
    // With the 0.5 s above this makes 1.1 s since the first request. Had the refused one restarted
    // the wait, the change would not be due before 1.5 s.
    Seconds(0.6);
    ASSERT_EQ(Active(), "新场景");
    // Time enough for a second covered change to land: the refused request was not queued either.
    Seconds(2);
    EXPECT_EQ(Active(), "新场景");

    // Built (and frozen): the loader takes the next change again.
    EXPECT_FALSE(SceneLoader::changePending());
    loader.ShowScene();

    // A direct load waiting for the end of the frame wins over a covered one asked after it.
    EXPECT_TRUE(SceneLoader::ReloadDirect("旧场景"));
    EXPECT_TRUE(SceneLoader::changePending());
    loader.LoadScene("新场景", true, true);
    EXPECT_FALSE(loader.coverShown());
    Frames(1);
    EXPECT_EQ(Active(), "旧场景");
    Seconds(1.5);
    EXPECT_EQ(Active(), "旧场景");
    // A refused covered change leaves no trace: no cover, no scene and no stopped clock.
    EXPECT_FLOAT_EQ(eng().clock().timeScale(), 1.0f);
}

#ifndef NDEBUG
TEST_F(SceneLoaderTest, UnknownSceneStopsADebugBuild) {
    // The death test runs its statement in a child process, so this process goes on. The flag is
    // shared by the whole process and has to be put back for the tests after this one.
    SceneLoader::failLoudOnUnknown = true;
    EXPECT_DEATH((void)SceneLoader::ReloadDirect("没有这个场景"), "unknown scene");
    SceneLoader::failLoudOnUnknown = false;
}
#endif

}  // namespace
