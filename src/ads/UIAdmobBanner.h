#pragma once
// The banner at the top of the screen. On a phone it comes from the ad network; on the desktop
// it promotes one of the maker's own games from the more-games list (a tap opens its store
// page through the parental gate). It is made once for the run (child-directed, content rated
// for all ages), starts hidden, and is shown or hidden by the bus messages
// "UI_AdmobBanner_Show" and "UI_AdmobBanner_Hide" that each scene's UIHideOrShowBanner posts.
// A scene without one shows no banner: every scene change hides it first.
//
// Objects: "AdmobBanner" (the strip), "AdmobBannerGo".
#include <string>

#include "core/Singleton.h"
#include "engine/GameObject.h"

namespace ads {

class UIAdmobBanner : public core::Singleton<UIAdmobBanner> {
  public:
    static constexpr int kSortingOrder = 4000;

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
    bool subscribed_ = false;
    int sceneLoads_ = -1;
};

}  // namespace ads
