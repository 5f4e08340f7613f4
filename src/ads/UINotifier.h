#pragma once
// Marks a screen as a good moment for the automatic pop-ups: UINotifier says so while its
// object is shown ("LoadMoreOfUs_Open") and takes it back when hidden or gone
// ("LoadMoreOfUs_Close"); UIAdsNotifier only says so when shown.
#include "engine/Component.h"

namespace ads {

class UINotifier : public engine::Component {
  public:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    bool open_ = false;
};

class UIAdsNotifier : public engine::Component {
  public:
    void OnEnable() override;
};

}  // namespace ads
