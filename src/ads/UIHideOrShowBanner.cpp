/*
 * Sends one bus message at start, to show or to hide the banner, chosen by bannerStatus.
 */
#include "ads/UIHideOrShowBanner.h"

#include "ads/PanelBuild.h"
#include "core/MessageCenter.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace ads {

void UIHideOrShowBanner::Start() {
    // The override is written into the field itself, so the branch below serves both cases and
    // later readers see Hide.
    if (ScreenIsPortrait()) {
        engine::LogWarning("在这里被改变");
        bannerStatus = BannerStatus::Hide;
    }
    if (bannerStatus == BannerStatus::Show) {
        engine::LogWarning("bannerStatus == BannerStatus.Show");
        core::MessageCenter::DispatchMessage("UI_AdmobBanner_Show", core::MessageEntity{});
    } else {
        engine::LogWarning("bannerStatus == BannerStatus.Hide");
        core::MessageCenter::DispatchMessage("UI_AdmobBanner_Hide", core::MessageEntity{});
    }
}

}  // namespace ads
