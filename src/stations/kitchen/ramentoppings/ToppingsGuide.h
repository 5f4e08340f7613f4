#pragma once
// What the stuck hand of the toppings station shows: a hand dragging the first topping still
// waiting to its shadow, then the shown shaker onto the bowl; nothing while the child holds
// something or a shaker sprinkles. A topping or shaker let go away from its place is a mistake
// (the hand shows at once); one that lands is progress. When the hand comes up, the step's
// line is said again.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "stations/kitchen/ramentoppings/ToppingPiece.h"
#include "stations/kitchen/ramentoppings/ToppingShaker.h"

namespace stations::ramentoppings {

class ToppingsGuide : public engine::Component {
  public:
    struct Topping {
        engine::Ref<ToppingPiece> piece;
        engine::ObjectHandle shadow;
    };
    // Scene data.
    std::vector<Topping> toppings;                    // in the order the hand asks for them
    std::vector<engine::Ref<ToppingShaker>> shakers;  // in the order they come
    engine::ObjectHandle bowl;
    std::string toppingsVoice;  // said again when the hand comes for a topping

    void Start() override;
    void Update() override;

  private:
    // Tells the hand what is awaited now: nothing while the child holds something.
    void ExpectNow();
    void SayStep() const;

    std::vector<ToppingPiece::FoodState> lastToppings_;
    std::vector<ToppingShaker::BottleState> lastShakers_;
    engine::Ref<ToppingShaker> awaitedShaker_;
};

}  // namespace stations::ramentoppings
