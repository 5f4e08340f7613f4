#pragma once
// A fresh run with a scripted host (it records every call and answers as told) and the
// helpers the panel tests share: taps on widgets as a finger gives them, lookups by name.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/HostBridge.h"
#include "ads/ParentalGate.h"
#include "ads/ScriptedHost.h"
#include "engine/Camera.h"
#include "engine/ui/Widget.h"
#include "support/GameFixture.h"

class AdsTest : public GameTest {
  protected:
    using Outcome = ads::ScriptedHost::Outcome;

    void SetUp() override {
        GameTest::SetUp();
        host_ = new ads::ScriptedHost(Outcome::success);
        ads::HostBridge::SetHost(std::unique_ptr<ads::Host>(host_));
    }

    ads::ScriptedHost& host() { return *host_; }
    [[nodiscard]] int Calls(const char* method) const { return host_->CountOf(method); }

    [[nodiscard]] engine::GameObject* Find(const std::string& name) { return world().Find(name); }
    [[nodiscard]] bool Up(const std::string& name) { return Find(name) != nullptr; }

    // A tap on the widget `name` (press, then release on the next frame).
    void TapWidget(const std::string& name) {
        engine::GameObject* o = Find(name);
        ASSERT_NE(o, nullptr) << name;
        const engine::Vec2 at = o->GetComponent<engine::Widget>()->ScreenPosition();
        eng().input().InjectDown(at);
        Frames(1);
        eng().input().InjectUp(at);
        Frames(1);
    }
    // Enters `digits` on the keypad of the parental gate, key by key as a finger would.
    void TypeOnGate(const std::string& digits) {
        for (char d : digits) TapWidget(std::string("GateKey_") + d);
    }
    // A grown-up passes the gate that is up: its code on the keypad.
    void PassGate() {
        ads::ParentalGate* gate = ads::ParentalGate::Open();
        ASSERT_NE(gate, nullptr);
        TypeOnGate(gate->code());
        Frames(1);
    }
    [[nodiscard]] bool Logged(const std::string& text) const {
        return engine::Logger::Get().Contains(text);
    }
    [[nodiscard]] float TimeScale() { return eng().clock().timeScale(); }

    // A scene of its own with a camera, so that panels have a view to be drawn and touched in.
    void EmptyScene(const std::string& name = "空场景") {
        eng().scenes().Register(name,
                                [] { engine::CreateMainCamera(engine::Color::Hex(0xFFFFFF)); });
        eng().scenes().Load(name);
        Frames(1);
    }

    ads::ScriptedHost* host_ = nullptr;
};
