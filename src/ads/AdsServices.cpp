/*
 * Starts the folder's long-lived services by calling each one's Instance() for its side effect,
 * once the pop-up templates are registered.
 */
#include "ads/AdsServices.h"

#include "ads/LoadMoreOfUs.h"
#include "ads/MoreOfUsCanvas.h"
#include "ads/PopupTemplates.h"
#include "ads/RateUsCanvas.h"
#include "ads/UI_AdmobBanner.h"
#include "ads/UI_ExitGame.h"
#include "ads/UI_ShowAd.h"

namespace ads {

void RegisterPopupTemplates() {
    // Registers makers rather than finished pop-ups: each lambda builds its pop-up only when it is
    // called.
    PopupTemplates::Register(LoadMoreOfUs::kRecTemplate, [] { MakeRecommendPopup(); });
    PopupTemplates::Register(LoadMoreOfUs::kRateTemplate, [] { (void)RateUsCanvas::Make(); });
}

void StartServices() {
    RegisterPopupTemplates();
    (void)UI_ShowAd::Instance();
    (void)UI_AdmobBanner::Instance();
    (void)LoadMoreOfUs::Instance();
    (void)MoreOfUsCanvas::Instance();
    (void)UI_ExitGame::Instance();
}

}  // namespace ads
