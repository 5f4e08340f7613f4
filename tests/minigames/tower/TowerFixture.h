#pragma once
// The tower game's test fixture: the scene's roles, presses on its widgets, a level started
// from the level panel, taps on the tower, and the watch over a climb.
#include <cmath>
#include <string>

#include "engine/Camera.h"
#include "engine/View.h"
#include "engine/io/Preferences.h"
#include "engine/physics/Rigidbody2D.h"
#include "kit/bot/ScreenPoint.h"
#include "minigames/tower/TowerBuilder.h"
#include "minigames/tower/TowerNames.h"
#include "minigames/tower/TowerRunner.h"
#include "minigames/tower/TowerTips.h"
#include "minigames/tower/TowerUI.h"
#include "stations/StationFixture.h"

// What a climb must never do while the player is in control: leave the camera's view (other
// than by the fall that loses the round, which ends with the runner at the view's bottom edge)
// or hang in the air without gravity when it is not rising.
struct ClimbWatch {
    bool leftView = false;
    bool fell = false;
    bool floated = false;
    std::string where;
    void Check(minigames::tower::TowerRunner& runner) {
        const engine::Camera* camera = runner.view.camera.get();
        const auto* rb = runner.gameObject().GetComponent<engine::Rigidbody2D>();
        if (!camera || !rb || runner.finished()) return;
        const engine::Vec3 p = runner.transform().position();
        const engine::Vec3 c = camera->transform().position();
        auto note = [&](const char* what) {
            where += std::string(" ") + what + ": runner (" + std::to_string(p.x) + ", " +
                     std::to_string(p.y) + ") camera (" + std::to_string(c.x) + ", " +
                     std::to_string(c.y) + ")";
        };
        if (runner.fallen() && !fell) {
            fell = true;
            note("fell");
        }
        if (!runner._isupdate) return;
        if (!leftView && (std::abs(p.x - c.x) > camera->halfWidth() ||
                          std::abs(p.y - c.y) > camera->orthographicSize)) {
            leftView = true;
            note("out of view");
        }
        if (!floated && !runner.rising() && rb->gravityScale() == 0) {
            floated = true;
            note("floating");
        }
    }
};

class TowerTest : public StationTest {
  protected:
    void SetUp() override {
        StationTest::SetUp();
        minigames::tower::TowerUI::ResetRun();
    }
    engine::Preferences& Prefs() { return engine::Preferences::Get(); }
    minigames::tower::TowerBuilder& Builder() { return minigames::tower::TowerBuilder::Instance(); }
    minigames::tower::TowerUI& Ui() { return minigames::tower::TowerUI::Instance(); }
    minigames::tower::TowerRunner& Runner() {
        return *Find(minigames::tower::kRunner)->GetComponent<minigames::tower::TowerRunner>();
    }
    bool Shown(const engine::ObjectHandle& h) { return h.get() && h.get()->activeInHierarchy(); }

    // Presses and releases an interface widget by name.
    void Press(const std::string& name) {
        engine::GameObject* o = Find(name);
        ASSERT_NE(o, nullptr) << name;
        const auto at = bot::TouchPoint(*o);
        ASSERT_TRUE(at) << name;
        eng().input().InjectDown(*at);
        Frames(1);
        eng().input().InjectUp(*at);
        Frames(1);
    }
    // Opens the scene with `open` levels and presses level `level` (1..3) once it can be
    // pressed; the tutorial cards, if any, are stepped through unless `closeTips` is false.
    void StartLevel(int level, int open = 1, bool closeTips = true) {
        Prefs().SetInt(minigames::tower::kLevelKey, open);
        Load(minigames::tower::kSceneName);
        ASSERT_TRUE(RunUntil([&] { return Ui().clickable(level - 1); }, 5));
        Press(minigames::tower::kLevelButtonPrefix + std::to_string(level));
        ASSERT_TRUE(RunUntil([&] { return !Shown(Ui().levelPanel); }, 5));
        Seconds(1.2);
        while (closeTips && Ui()._tips.get()->showing()) Press(minigames::tower::kTipsBackdrop);
    }
    // One tap on the tower (the middle of the view).
    void TapTower() {
        const engine::Vec2 screen = engine::View::sizePixels() * 0.5f + engine::Vec2{0, 200};
        eng().input().InjectDown(screen);
        Frames(1);
        eng().input().InjectUp(screen);
        Frames(1);
    }
};
