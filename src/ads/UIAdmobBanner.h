#pragma once
// The banner at the top of the screen. On a phone it comes from the ad network; on the desktop
// it promotes one of the maker's own games from the more-games list (a tap opens its store
// page through the parental gate). It is made once for the run (child-directed, content rated
// for all ages), starts hidden, and is shown or hidden by the bus messages
// "UI_AdmobBanner_Show" and "UI_AdmobBanner_Hide" that each scene's UIHideOrShowBanner posts.
// A scene without one shows no banner: every scene change hides it first.
//
// It draws below every other canvas of the game (the lowest, a scene's own interface, starts at
// 40), so that every panel covers it and takes the taps over it; at the top between the title's
// mini-game row and its settings button, so that it lies over no button; and it is made again
// in the new language when the language changes.
//
// Objects: "AdmobBanner" (the strip), "AdmobBannerGo".
#include <string>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace ads {

class UIAdmobBanner : public core::Singleton<UIAdmobBanner> {
  public:
    static constexpr int kSortingOrder = 30;
    // Its place in the 1920 x 1080 canvas: clear of the mini-game row, which reaches x -385, and
    // of the settings button from x 770.
    static constexpr engine::Vec2 kSize{760, 110};
    static constexpr float kCentreX = 190;
    static constexpr float kTopGap = 8;

    std::string androidUnitId;
    engine::ObjectHandle bannerView;  // absent until made

    void RequestBanner();
    [[nodiscard]] bool shown() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void SetShown(bool shown);
    void Build();
    int game_ = -1;  // index in the games list of the game it promotes
    bool builtChinese_ = true;
    bool subscribed_ = false;
    int sceneLoads_ = -1;
};

}  // namespace ads
