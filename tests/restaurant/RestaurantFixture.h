#pragma once
// A headless engine started as a fresh run (GameTest) with the restaurant registered, and
// helpers to tap scene objects where they are drawn.
#include <string>
#include <vector>

#include "core/Random.h"
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/ui/Widget.h"
#include "kit/order/GameManager.h"
#include "kit/order/PhaseFlow.h"
#include "kit/order/SushiMakeTimer.h"
#include "presentation/LanguageLocalization.h"
#include "presentation/SceneLoader.h"
#include "presentation/SceneNames.h"
#include "restaurant/RestaurantScene.h"
#include "save/DataManager.h"
#include "support/GameFixture.h"

// A station stand-in: it lifts the cover, runs the make timer and reports its end after
// `workSeconds` of game time, as a real station does.
class StationStandIn : public engine::Component {
  public:
    float workSeconds = 1;
    void Start() override {
        presentation::SceneLoader::Instance().ShowScene();
        kit::SushiMakeTimer::Instance().StartTimer();
    }
    void Update() override {
        if (done_) return;
        left_ -= engine::Engine::Get().clock().deltaTime();
        if (left_ > 0) return;
        done_ = true;
        auto& timer = kit::SushiMakeTimer::Instance();
        timer.RecordTime();
        timer.StopTimer();
        kit::GameManager::Instance().GameFinished();
    }
    void Awake() override { left_ = workSeconds; }
    void Arm(float seconds) { workSeconds = left_ = seconds; }

  private:
    float left_ = 1;
    bool done_ = false;
};

class RestaurantTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        restaurant::RegisterScenes(eng().scenes());
        // The title and the stations the shrimp sushi passes through: empty stand-ins.
        for (const char* name :
             {presentation::SceneNames::kTitle, presentation::SceneNames::kPinching,
              presentation::SceneNames::kPlating})
            Stub(name);
    }
    void Stub(const std::string& name) {
        eng().scenes().Register(name, [] {
            auto& cam = engine::Engine::Get().world().CreateObject("Main Camera");
            cam.SetTag("MainCamera");
            cam.AddComponent<engine::Camera>();
        });
    }

    // A station that finishes on its own after `workSeconds`, with the phase flow added.
    void Station(const std::string& name, float workSeconds) {
        eng().scenes().Register(name, [workSeconds] {
            auto& cam = engine::Engine::Get().world().CreateObject("Main Camera");
            cam.SetTag("MainCamera");
            cam.AddComponent<engine::Camera>();
            kit::AddPhaseFlow();
            engine::Engine::Get()
                .world()
                .CreateObject("Station")
                .AddComponent<StationStandIn>()
                .Arm(workSeconds);
        });
    }

    save::DataManager& Data() { return save::DataManager::Instance(); }

    // The dish can be chosen at once (fresh saves start some dishes locked).
    void Unlock(const std::string& dish) {
        std::optional<save::Dish> d = Data().GetDishData(dish);
        ASSERT_TRUE(d);
        d->isLock = false;
        Data().UpdateDishData(*d);
    }

    // Seats the customer and opens the menu, as a child would.
    void Order() {
        OpenRestaurant();
        Tap("ResturantRole");  // at the door: it walks to a seat (5 s)
        Seconds(5.2);
        Tap("ResturantRole");
        Seconds(1.0);
    }

    // Loads the restaurant as the title would, with `role` as the chosen customer.
    void OpenRestaurant(const std::string& role = "小狗") {
        Data().SaveSelectRole(role);
        eng().scenes().Load(presentation::SceneNames::kRestaurant);
        Frames(2);
    }

    [[nodiscard]] engine::GameObject* Find(const std::string& name) const {
        return world().Find(name);
    }
    [[nodiscard]] engine::Vec2 ScreenOf(engine::Vec2 worldPoint) const {
        return engine::Camera::main()->WorldToScreen(worldPoint);
    }
    [[nodiscard]] engine::Vec2 ScreenOf(const std::string& name) const {
        engine::GameObject* o = Find(name);
        EXPECT_NE(o, nullptr) << name;
        return o ? ScreenOf(o->transform().position().xy()) : engine::Vec2{};
    }
    // A press and its release one frame later, at a world point.
    void TapAt(engine::Vec2 worldPoint) { TapScreen(ScreenOf(worldPoint)); }
    void TapScreen(engine::Vec2 screen) {
        eng().input().InjectDown(screen);
        Frames(1);
        eng().input().InjectUp(screen);
        Frames(1);
    }
    void Tap(const std::string& name) { TapScreen(ScreenOf(name)); }
    // A tap on the interface widget `name` (pause button, fish bowl ...).
    void TapWidget(const std::string& name) {
        engine::GameObject* o = Find(name);
        ASSERT_NE(o, nullptr) << name;
        TapScreen(o->GetComponent<engine::Widget>()->ScreenPosition());
    }

    [[nodiscard]] bool Logged(const std::string& text) const {
        return engine::Logger::Get().Contains(text);
    }
    [[nodiscard]] std::size_t LogCount(const std::string& text) const {
        return engine::Logger::Get().Count(text);
    }

    engine::World& world() const { return engine_->world(); }
};
