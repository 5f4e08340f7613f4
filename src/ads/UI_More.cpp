/*
 * Passes a package name to the host's store call, and sets the time scale to 1 both there and on
 * going back.
 */
#include "ads/UI_More.h"

#include "ads/HostBridge.h"
#include "ads/HostNames.h"
#include "engine/Engine.h"

namespace ads {

void UI_More::GoToApp(const std::string& packageName) {
    HostBridge::Call(HostMethod::kRateUs, {"", packageName});
    engine::Engine::Get().clock().SetTimeScale(1);
}

void UI_More::Back() {
    engine::Engine::Get().clock().SetTimeScale(1);
}

}  // namespace ads
