#pragma once
// The make timer of a station: counts the cooking time of the current dish on game time and
// records it, with the station's allowance, for the customer's rating. The time carries over
// from station to station: when the timer starts it picks up the saved make time.
//
// Stations: StartTimer() when the work begins; RecordTime() then StopTimer() when it is done,
// just before GameManager::GameFinished().
#include <string>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace kit {

class SushiMakeTimer : public core::SceneRole<SushiMakeTimer> {
  public:
    engine::Ref<engine::Text> textTime;  // the "mm:ss" display; may be unset
    float allTime = 60;                  // this station's allowance, seconds
    float curTime = 0;                   // seconds
    bool IsStart = false;

    void Awake() override { RegisterInstance(); }
    // Picks up the saved make time of the dish.
    void Start() override;
    void Update() override;

    void StartTimer() { IsStart = true; }
    void PauseTimer() { IsStart = false; }
    void StopTimer() {
        IsStart = false;
        curTime = 0;
    }
    // Saves curTime as the dish's make time and adds allTime to the saved total allowance.
    void RecordTime();

    // Whole seconds as minutes and seconds, four digits: 75.4 s -> "01:15".
    [[nodiscard]] static std::string FormatTime(float seconds);

  private:
    void Refresh();
};

}  // namespace kit
