#pragma once
// Store jumps asked for by the more-games panel ("MoreOfUsCanvas_OpenApp" with the package):
// the first one on this device ("FirstOpenMore" still "YES") shows the spoken hint
// (DownTipsForOnce), which jumps; every later one jumps at once. It lasts for the whole run, so
// every panel that asks is answered.
//
// Objects: "MoreOfUsCanvas", the hint "DownTipsForOnce".
#include "core/Singleton.h"
#include "engine/GameObject.h"

namespace ads {

class MoreOfUsCanvas : public core::Singleton<MoreOfUsCanvas> {
  public:
    static constexpr int kSortingOrder = 9000;
    engine::ObjectHandle _goShowOnce;

    void MoreOfUsCanvas_OpenApp(const std::string& packageName);

    void Awake() override;
    void OnDestroy() override;

  private:
    void Build();
    bool subscribed_ = false;
    bool builtInChinese_ = true;
};

}  // namespace ads
