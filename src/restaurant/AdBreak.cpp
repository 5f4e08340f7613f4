/*
 * Logs the request with its flag as 1 or 0, then forwards it to UI_ShowAd.
 */
#include "restaurant/AdBreak.h"

#include "ads/UI_ShowAd.h"
#include "engine/Log.h"

namespace restaurant {

void LoadNShow(bool nextAdDelay) {
    engine::Log(nextAdDelay ? "LoadNShow(1)" : "LoadNShow(0)");
    ads::UI_ShowAd::Instance().LoadNShow(nextAdDelay);
}

}  // namespace restaurant
