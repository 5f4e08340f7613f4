#include "restaurant/AdBreak.h"

#include "engine/Log.h"

namespace restaurant {

void LoadNShow(bool nextAdDelay) {
    engine::Log(nextAdDelay ? "LoadNShow(1)" : "LoadNShow(0)");
}

}  // namespace restaurant
