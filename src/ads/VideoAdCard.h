#pragma once
// The desktop host's stand-in for a video ad: a full-screen card with a moving picture, a
// jingle and a countdown of kSeconds of real time, after which it closes and reports the
// video as watched. The game clock stands still under it. No network and no real ad, so the
// card calls itself a short video, not an ad.
//
// Objects: "VideoAdCard", its countdown text "VideoAdCountdown".
#include <functional>

#include "ads/TimeStop.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace ads {

class VideoAdCard : public engine::Component {
  public:
    static constexpr int kSeconds = 3;

    // Plays the card in the running scene; `onWatched` runs when the countdown has ended (not
    // when the scene goes first).
    static void Play(std::function<void()> onWatched);
    [[nodiscard]] static bool Showing();

    void Update() override;
    void OnDestroy() override;

  private:
    void Build();

    std::function<void()> onWatched_;
    float secondsLeft_ = kSeconds;
    int shown_ = -1;
    TimeStop time_;
    engine::ObjectHandle countdown_;
    engine::ObjectHandle picture_;
};

}  // namespace ads
