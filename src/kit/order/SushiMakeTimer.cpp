/*
 * Counts cooking time onward from the saved make time and redraws the display after each change.
 */
#include "kit/order/SushiMakeTimer.h"

#include <algorithm>

#include "engine/Engine.h"
#include "save/DataManager.h"

namespace kit {

void SushiMakeTimer::Start() {
    curTime = save::DataManager::Instance().GetGameData().makeTime;
    Refresh();
}

void SushiMakeTimer::Update() {
    if (!IsStart) return;
    curTime = std::max(0.0f, curTime + engine::Engine::Get().clock().deltaTime());
    Refresh();
}

void SushiMakeTimer::RecordTime() {
    // Must run before StopTimer, which zeroes curTime.
    save::DataManager::Instance().SaveMakeTimeAndAllTime(curTime, allTime);
}

std::string SushiMakeTimer::FormatTime(float seconds) {
    const int t = static_cast<int>(std::max(0.0f, seconds));
    // 754 s gives 1, 12 - 10 = 2, 3 and 4: "12:34". From 6000 s the first part has two digits:
    // "100:00".
    return std::to_string(t / 600) + std::to_string(t / 60 - 10 * (t / 600)) + ":" +
           std::to_string((t % 60) / 10) + std::to_string((t % 60) % 10);
}

void SushiMakeTimer::Refresh() {
    if (engine::Text* text = textTime.get()) text->text = FormatTime(curTime);
}

}  // namespace kit
