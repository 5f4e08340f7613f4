#pragma once
// The ramen toppings station's controller: once six toppings are in place it shows the
// scallion shaker, once that is empty the corn shaker, and once that is empty too the bowl is
// finished: the make timer stops, and two seconds later the bowl goes to the carried food and
// the station is complete. It also hands out draw orders, so that the last thing handled is
// drawn on top.
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace stations::ramentoppings {

class RamenToppingsManager : public engine::Component {
  public:
    static constexpr int kNeedToMatchedNum = 6;
    static constexpr float kFinishDelaySeconds = 1;

    // Scene data.
    engine::ObjectHandle scallionShaker;  // hidden at first
    engine::ObjectHandle cornShaker;      // hidden at first
    engine::ObjectHandle bowl;            // goes to the carried food when finished

    int matchedNum = 0;
    int needToMatchedNum = kNeedToMatchedNum;
    int finishBottle = 0;
    int orderInLayer = 2;
    bool finished = false;

    // The manager of the running scene (null when there is none).
    [[nodiscard]] static RamenToppingsManager* Instance();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // The station ends `seconds` from now.
    void WaitForAnimation(float seconds);
    // Draws every picture of `object` above everything handled before: the next draw order.
    void RaiseToTop(engine::GameObject& object);

  private:
    void ServeBowl();
};

}  // namespace stations::ramentoppings
