/*
 * Passes a package name to the host's kRateUs call and sets the time scale back to 1.
 */
#include "ads/UIMore.h"

#include "ads/HostBridge.h"
#include "ads/HostNames.h"
#include "engine/Engine.h"

namespace ads {

void UIMore::GoToApp(const std::string& packageName) {
    HostBridge::Call(HostMethod::kRateUs, {"", packageName});
    engine::Engine::Get().clock().SetTimeScale(1);
}

void UIMore::Back() {
    engine::Engine::Get().clock().SetTimeScale(1);
}

}  // namespace ads
