#pragma once
// A natural break at which the ad pacing service may show a native ad. The pacing service
// (ads area) is not built yet: until it is, a request is only logged, so the flow around it
// stays exactly as it will be.
namespace restaurant {

// `nextAdDelay`: the request comes from the cooking flow (the pacing service's date gate).
void LoadNShow(bool nextAdDelay);

}  // namespace restaurant
