#pragma once
// The restaurant's hand when a child is stuck: it tells the scene's kit::StuckHand what the
// restaurant waits for now (a tap on the customer to take a seat, a tap on it again to order,
// a dish card's choose button while the menu is open, a coin after eating) and hears every step
// made and every tap beside what is awaited. When the hand comes up, the step's voice line is
// said again. While something plays by itself (the walk, the eating, a panel over the room)
// nothing is awaited.
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace restaurant {

class RestaurantGuide : public engine::Component {
  public:
    enum class Step { nothing, sitDown, order, chooseDish, collectCoin };

    static constexpr const char* kOrderVoice = "点击客人打开菜单";
    static constexpr const char* kCoinVoice = "点击金币收起来";

    void Start() override;
    void Update() override;

    [[nodiscard]] Step step() const { return step_; }

  private:
    struct Awaited {
        Step step = Step::nothing;
        engine::Vec2 at{};
        int count = 0;  // coins not tapped yet: each one tapped is a step made
        engine::GameObject* target = nullptr;
    };
    [[nodiscard]] static Awaited Now();
    [[nodiscard]] static bool Right(const Awaited& awaited, const engine::GameObject* hit);
    [[nodiscard]] static const char* VoiceOf(Step step);

    Step step_ = Step::nothing;
    int count_ = 0;
};

}  // namespace restaurant
