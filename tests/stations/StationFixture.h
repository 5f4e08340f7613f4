#pragma once
// A headless engine started as a fresh run (GameTest) with every station of the table of
// scenes registered; the title and the restaurant are empty stand-ins. Touches are injected at
// world points through the main camera as it is at that moment.
#include <functional>
#include <string>
#include <vector>

#include "app/SceneTable.h"
#include "bot/Autoplay.h"
#include "engine/Camera.h"
#include "engine/ui/Widget.h"
#include "kit/SceneRegistry.h"
#include "kit/StuckHand.h"
#include "presentation/LanguageLocalization.h"
#include "presentation/SceneLoader.h"
#include "presentation/SceneNames.h"
#include "save/DataManager.h"
#include "support/GameFixture.h"

class StationTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        RegisterStations();
        for (const char* name :
             {presentation::SceneNames::kTitle, presentation::SceneNames::kRestaurant})
            eng().scenes().Register(name, [] {
                auto& camera = engine::Engine::Get().world().CreateObject("Main Camera");
                camera.SetTag("MainCamera");
                camera.AddComponent<engine::Camera>();
            });
    }
    // Every station and mini-game row of the game's table of scenes (not the title and the
    // restaurant, which are stand-ins here).
    void RegisterStations() {
        kit::SceneTable rows;
        for (const kit::SceneEntry& e : app::SceneTable())
            if (e.kind != kit::SceneKind::place) rows.push_back(e);
        kit::RegisterScenes(eng().scenes(), rows);
    }

    save::DataManager& Data() { return save::DataManager::Instance(); }

    // The state a dish card leaves behind: `dish` chosen and its first phase under way.
    void ChooseDish(const std::string& dish, int curPhase) {
        Data().SaveSelectDish(dish);
        save::Dish d = *Data().GetDishData(dish);
        d.curPhase = curPhase;
        Data().UpdateDishData(d);
        Data().SaveGameState(save::GameState::onGame);
    }

    void Load(const std::string& scene) {
        eng().scenes().Load(scene);
        Frames(2);
    }

    // Steps frames until `done` holds (true) or `seconds` of game time have passed (false).
    bool RunUntil(const std::function<bool()>& done, double seconds = 10) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    [[nodiscard]] engine::GameObject* Find(const std::string& name) const {
        return engine_->world().Find(name);
    }
    [[nodiscard]] engine::Vec2 WorldOf(const std::string& name) const {
        engine::GameObject* o = Find(name);
        EXPECT_NE(o, nullptr) << name;
        return o ? o->transform().position().xy() : engine::Vec2{};
    }
    [[nodiscard]] static engine::Vec2 ScreenOf(engine::Vec2 world) {
        return engine::Camera::main()->WorldToScreen(world);
    }

    // Press and release one frame later.
    void TapAt(engine::Vec2 world) {
        const engine::Vec2 screen = ScreenOf(world);
        eng().input().InjectDown(screen);
        Frames(1);
        eng().input().InjectUp(screen);
        Frames(1);
    }
    void Tap(const std::string& name) { TapAt(WorldOf(name)); }
    // A tap on the interface widget of that name, at its centre.
    void TapWidget(const std::string& name) {
        engine::GameObject* o = Find(name);
        ASSERT_NE(o, nullptr) << name;
        const engine::Vec2 screen = o->GetComponent<engine::Widget>()->ScreenPosition();
        eng().input().InjectDown(screen);
        Frames(1);
        eng().input().InjectUp(screen);
        Frames(1);
    }

    // Press at the first point, move in steps along the others, hold a moment, release.
    void DragAlong(const std::vector<engine::Vec2>& points, int stepsPerLeg = 12) {
        eng().input().InjectDown(ScreenOf(points.front()));
        Frames(1);
        for (std::size_t leg = 1; leg < points.size(); ++leg)
            for (int i = 1; i <= stepsPerLeg; ++i) {
                const float t = static_cast<float>(i) / static_cast<float>(stepsPerLeg);
                eng().input().InjectMove(
                    ScreenOf(points[leg - 1] + (points[leg] - points[leg - 1]) * t));
                Frames(1);
            }
        Frames(3);
        eng().input().InjectUp(ScreenOf(points.back()));
        Frames(1);
    }
    void Drag(engine::Vec2 from, engine::Vec2 to) { DragAlong({from, to}); }
    void Drag(const std::string& object, const std::string& place) {
        Drag(WorldOf(object), engine::Engine::Get()
                                  .world()
                                  .FindIncludingInactive(place)
                                  ->transform()
                                  .position()
                                  .xy());
    }

    // Plays `scene` (already chosen with ChooseDish, or started alone) through its bot player,
    // by touch alone, until the scene ends or `maxSeconds` of game time have passed. Returns the
    // bot's last line ("<scene> finished in ... s of game time" on success, else where it
    // stuck); `exitCode` is 0 for a success. The bot's hand moves at `pace` (the quick bot's by
    // default).
    std::string PlayWithBot(const std::string& scene, int* exitCode = nullptr,
                            double maxSeconds = 300, const bot::Pace& pace = bot::Pace::Quick()) {
        std::string error;
        std::unique_ptr<bot::Autoplay> bot = bot::Autoplay::Create(scene, app::SceneTable(), error);
        EXPECT_TRUE(bot) << error;
        if (!bot) return error;
        bot->SetPace(pace);
        bot->AttachTo(eng());
        eng().scenes().Load(scene);
        for (int frame = 0; frame < static_cast<int>(maxSeconds * 60) && !bot->finished(); ++frame)
            Frames(1);
        if (!bot->finished()) bot->Stop();
        if (exitCode) *exitCode = bot->exitCode();
        return bot->lastLine();
    }

    // Whether the shown stuck hand's fingertip rests on `from` and then reaches `to` within
    // three seconds (one loop of its drag).
    bool StuckHandSlides(engine::Vec2 from, engine::Vec2 to) {
        const kit::StuckHand& hand = kit::StuckHand::Instance();
        bool start = false, end = false;
        for (int i = 0; i < 180 && !(start && end); ++i) {
            start = start || engine::Vec2::Distance(hand.fingertip(), from) < 0.05f;
            end = end || (start && engine::Vec2::Distance(hand.fingertip(), to) < 0.05f);
            Frames(1);
        }
        return start && end;
    }

    [[nodiscard]] static bool Logged(const std::string& text) {
        return engine::Logger::Get().Contains(text);
    }
    [[nodiscard]] static std::size_t LogCount(const std::string& text) {
        return engine::Logger::Get().Count(text);
    }
};
