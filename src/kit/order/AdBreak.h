#pragma once
// A natural break at which the ad pacing service (ads/UIShowAd) may show a native ad.
namespace kit {

// `nextAdDelay`: the request comes from the cooking flow (the pacing service's date gate).
void LoadNShow(bool nextAdDelay);

}  // namespace kit
