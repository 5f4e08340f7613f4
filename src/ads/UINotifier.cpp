#include "ads/UINotifier.h"

#include "core/MessageCenter.h"
#include "engine/Log.h"

namespace ads {

namespace {

void Post(const char* message) {
    engine::Log(std::string("UINotifier ") + message);
    core::MessageCenter::DispatchMessage(message, core::MessageEntity{});
}

}  // namespace

void UINotifier::OnEnable() {
    open_ = true;
    Post("LoadMoreOfUs_Open");
}

void UINotifier::OnDisable() {
    if (!open_) return;
    open_ = false;
    Post("LoadMoreOfUs_Close");
}

void UINotifier::OnDestroy() {
    // Leaving the scene takes the good moment with it.
    OnDisable();
}

void UIAdsNotifier::OnEnable() {
    Post("LoadMoreOfUs_Open");
}

}  // namespace ads
