#pragma once
// A scene's wish for the banner, told on the bus when the scene starts. A portrait scene
// always hides it (there is no room above an upright game).
#include "engine/Component.h"

namespace ads {

class UIHideOrShowBanner : public engine::Component {
  public:
    enum class BannerStatus { Show = 0, Hide = 1 };
    BannerStatus bannerStatus = BannerStatus::Show;

    void Start() override;
};

}  // namespace ads
