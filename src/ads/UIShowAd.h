#pragma once
// Ad pacing: decides when the host may show a native (full-screen) ad. Game code asks at
// natural breaks with LoadNShow(nextAdDelay): the host is always asked to prepare one, and one
// frame later it is shown unless ads are switched off (isShowNative), one was shown less than
// 60 s of wall-clock time ago, or the request comes from the cooking flow (nextAdDelay) before
// the release date strDateTime (local time). Only a shown ad starts the 60 s. The one service
// survives scene changes; a later copy yields. It also answers the bus message
// "UI_ShowAd_Show" with LoadNShow(false). An ad never covers another panel (PanelSlot): a
// request made while the slot is busy waits, one at a time, until it is free (in this scene or
// the next), and the 60 s and the date are weighed when it would show.
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "core/Singleton.h"

namespace ads {

class UIShowAd : public core::Singleton<UIShowAd> {
  public:
    using WallClock = std::chrono::system_clock;
    static constexpr double kIntervalSeconds = 60;

    bool isShowNative = true;
    std::string strDateTime = "2029-02-10 18:00:00";
    WallClock::time_point lastTimeInterval = WallClock::time_point::min();
    bool NextAdDelay = false;

    void LoadNShow(bool nextAdDelay);
    void HideNative();
    void LoadNative();
    void ShowNative();
    void ShowNativeInterval(bool isDelay, double seconds);

    // Ads shown so far this run (for tests and the bench).
    [[nodiscard]] int shownCount() const { return shown_; }
    // The wall clock the service reads (tests move it by hand).
    static void SetClock(std::function<WallClock::time_point()> now);
    // `text` ("YYYY-MM-DD hh:mm:ss") as a local time; nothing when it is not one.
    [[nodiscard]] static std::optional<WallClock::time_point> ParseLocalTime(
        const std::string& text);

    // A request is waiting for the panel slot.
    [[nodiscard]] bool waiting() const { return waiting_; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    [[nodiscard]] static WallClock::time_point Now();
    int shown_ = 0;
    bool waiting_ = false;
    bool subscribed_ = false;
};

}  // namespace ads
