/*
 * Makes the long-lived ad services by touching each one's Instance at the start of a run, once the
 * pop-up templates are registered.
 */
#include "ads/AdsServices.h"

#include "ads/LoadMoreOfUs.h"
#include "ads/MoreOfUsCanvas.h"
#include "ads/PopupTemplates.h"
#include "ads/RateUsCanvas.h"
#include "ads/UIAdmobBanner.h"
#include "ads/UIExitGame.h"
#include "ads/UIShowAd.h"

namespace ads {

void RegisterPopupTemplates() {
    PopupTemplates::Register(LoadMoreOfUs::kRecTemplate, [] { MakeRecommendPopup(); });
    PopupTemplates::Register(LoadMoreOfUs::kRateTemplate, [] { (void)RateUsCanvas::Make(); });
}

void StartServices() {
    // Goes first so that both template names are known before LoadMoreOfUs exists.
    RegisterPopupTemplates();
    (void)UIShowAd::Instance();
    (void)UIAdmobBanner::Instance();
    (void)LoadMoreOfUs::Instance();
    (void)MoreOfUsCanvas::Instance();
    (void)UIExitGame::Instance();
}

}  // namespace ads
