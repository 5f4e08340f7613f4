/*
 * Logs each ad request, then passes it unchanged to the ad service.
 */
#include "kit/order/AdBreak.h"

#include "ads/UIShowAd.h"
#include "engine/Log.h"

namespace kit {

void LoadNShow(bool nextAdDelay) {
    engine::Log(nextAdDelay ? "LoadNShow(1)" : "LoadNShow(0)");
    ads::UIShowAd::Instance().LoadNShow(nextAdDelay);
}

}  // namespace kit
