/*
 * Paces native ads in two steps: LoadNShow asks the host to load at once and marks the request as
 * waiting a moment later, and Update weighs it when the panel slot is free. ShowNative is where
 * shown_ grows, so Update compares the count before and after to learn whether an ad went up, and
 * claims the slot only then. The interval and the release date both use Now(), so a replaced clock
 * governs both.
 */
#include "ads/UIShowAd.h"

#include <ctime>
#include <optional>

#include "ads/HostBridge.h"
#include "ads/HostNames.h"
#include "ads/PanelSlot.h"
#include "core/MessageCenter.h"
#include "core/WaitToDoSomething.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace ads {

namespace {

constexpr const char* kShowMessage = "UI_ShowAd_Show";

std::function<UIShowAd::WallClock::time_point()>& ClockFunction() {
    static std::function<UIShowAd::WallClock::time_point()> now;
    return now;
}

}  // namespace

void UIShowAd::SetClock(std::function<WallClock::time_point()> now) {
    ClockFunction() = std::move(now);
}

UIShowAd::WallClock::time_point UIShowAd::Now() {
    return ClockFunction() ? ClockFunction()() : WallClock::now();
}

std::optional<UIShowAd::WallClock::time_point> UIShowAd::ParseLocalTime(const std::string& text) {
    std::tm tm{};
    char rest = 0;
    // The final %c catches trailing text: "2029-02-10 18:00:00" fills exactly six fields, one more
    // character makes seven, a missing field fewer, and both are refused.
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d%c", &tm.tm_year, &tm.tm_mon, &tm.tm_mday,
                    &tm.tm_hour, &tm.tm_min, &tm.tm_sec, &rest) != 6)
        return std::nullopt;
    // std::tm counts years from 1900 and months from 0, so 2029-02 becomes 129 and 1; -1 lets
    // mktime decide about summer time.
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    tm.tm_isdst = -1;
    const std::time_t t = std::mktime(&tm);
    if (t == static_cast<std::time_t>(-1)) return std::nullopt;
    return WallClock::from_time_t(t);
}

void UIShowAd::Awake() {
    // A later copy leaves before subscribing, so its OnDestroy does not touch the listener.
    if (!ClaimPersistentInstance()) return;
    core::MessageCenter::AddMsgListener(
        kShowMessage, core::MsgHandler::Of(this, "LoadNShow", [this](const core::MessageEntity*) {
            LoadNShow(false);
        }));
    subscribed_ = true;
}

void UIShowAd::OnDestroy() {
    if (subscribed_)
        core::MessageCenter::RemoveMsgListener(kShowMessage,
                                               core::MsgHandler::Of(this, "LoadNShow", {}));
}

void UIShowAd::LoadNShow(bool nextAdDelay) {
    NextAdDelay = nextAdDelay;
    LoadNative();
    // The host has a frame to prepare it; Update shows it then, once the panel slot is free.
    engine::Ref<UIShowAd> self(this);
    core::WaitToDoSomething::Instance().DoThis(0, [self] {
        if (self) self->waiting_ = true;
    });
}

void UIShowAd::Update() {
    if (!waiting_ || PanelSlot::Busy()) return;
    waiting_ = false;
    const int before = shown_;
    ShowNativeInterval(NextAdDelay, kIntervalSeconds);
    if (shown_ != before) PanelSlot::Claim();
}

void UIShowAd::HideNative() {
    HostBridge::Call(HostMethod::kHideAllAds);
}

void UIShowAd::LoadNative() {
    HostBridge::Call(HostMethod::kLoadMyNativeAd);
}

void UIShowAd::ShowNative() {
    if (!isShowNative) {
        engine::Log("已禁止广告");
        return;
    }
    HostBridge::Call(HostMethod::kShowMyNativeAd);
    ++shown_;
}

void UIShowAd::ShowNativeInterval(bool isDelay, double seconds) {
    if (!isShowNative) {
        engine::Log("已禁止广告");
        return;
    }
    const WallClock::time_point now = Now();
    // The test for min() must come first, because subtracting it from now would overflow the
    // clock's count. A gap of exactly `seconds` still refuses.
    if (lastTimeInterval != WallClock::time_point::min() &&
        std::chrono::duration<double>(now - lastTimeInterval).count() <= seconds)
        return;
    engine::Log("这里弹出广告");
    if (isDelay) {
        const auto release = ParseLocalTime(strDateTime);
        // An unreadable date keeps the cooking flow free of ads rather than failing open.
        if (!release || *release > now) return;
    }
    engine::Log("弹插屏");
    ShowNative();
    lastTimeInterval = now;
}

}  // namespace ads
