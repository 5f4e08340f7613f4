#pragma once
// A headless engine started as a fresh run (private data folder, quiet scene loader, fixed
// random seed: GameTest); touches are injected at world points through the main camera.
#include <string>

#include "core/Random.h"
#include "engine/Camera.h"
#include "engine/ui/Widget.h"
#include "presentation/SceneLoader.h"
#include "save/DataManager.h"
#include "support/GameFixture.h"

class HubTest : public GameTest {
  protected:
    // Registers `name` and loads it at once; its objects have started when this returns.
    void LoadScene(const std::string& name, engine::Scenes::Builder builder) {
        eng().scenes().Register(name, std::move(builder));
        eng().scenes().Load(name);
        Frames(2);
    }
    // An empty scene with a camera (stands in for scenes other areas build).
    void RegisterEmptyScene(const std::string& name) {
        eng().scenes().Register(name, [] {
            auto& camera = engine::Engine::Get().world().CreateObject("Main Camera");
            camera.SetTag("MainCamera");
            camera.AddComponent<engine::Camera>();
        });
    }

    static engine::Vec2 ScreenOf(engine::Vec3 world) {
        return engine::Camera::main()->WorldToScreen(world.xy());
    }
    void Press(engine::Vec2 screen) {
        eng().input().InjectDown(screen);
        Frames(1);
    }
    void Release(engine::Vec2 screen) {
        eng().input().InjectUp(screen);
        Frames(1);
    }
    void Tap(engine::Vec2 screen) {
        Press(screen);
        Release(screen);
    }
    void TapWorld(engine::Vec3 world) { Tap(ScreenOf(world)); }
    void TapWidget(const std::string& name) {
        engine::GameObject* object = world().Find(name);
        ASSERT_NE(object, nullptr) << name;
        Tap(object->GetComponent<engine::Widget>()->ScreenPosition());
    }

    static save::DataManager& Data() { return save::DataManager::Instance(); }
    static bool Logged(const std::string& text) { return engine::Logger::Get().Contains(text); }
};
