#pragma once
// The names the game and its host speak by: the methods the game calls on the host (with
// string arguments) and the receivers and operations the host calls back (without arguments).
namespace ads {

namespace HostMethod {
inline constexpr const char* kInitVideoAds = "InitVideoAds";
inline constexpr const char* kShowVideoAD = "ShowVideoAD";
inline constexpr const char* kLoadOppoRewardVideoAD = "LoadOppoRewardVideoAD";
inline constexpr const char* kShowOppoRewardVideoAD = "ShowOppoRewardVideoAD";
inline constexpr const char* kLoadMyNativeAd = "LoadMyNativeAd";
inline constexpr const char* kShowMyNativeAd = "ShowMyNativeAd";
inline constexpr const char* kHideAllAds = "HideAllAds";
// Links that leave the game; the bridge sends them only after the parental gate.
inline constexpr const char* kRateUs = "RateUs";            // "", package name: its store page
inline constexpr const char* kRateMe = "RateMe";            // "": this game's own store page
inline constexpr const char* kSendEmail = "SendEmail";      // the contact address
inline constexpr const char* kSendQQMsg = "SendQQMsg";      // the contact QQ number
inline constexpr const char* kOpenWebPage = "OpenWebPage";  // the maker's web page address
}  // namespace HostMethod

namespace HostReceiver {
inline constexpr const char* kWatchVideoContinue = "WatchVideoContinue";
inline constexpr const char* kUIRewardVideo = "UI_RewardVideo";
}  // namespace HostReceiver

namespace HostAnswer {
// WatchVideoContinue
inline constexpr const char* kAfterVideoForContinue = "AfterVideoForContinue";
inline constexpr const char* kFailVideoForContinue = "FailVideoForContinue";
inline constexpr const char* kLoadSuccessForContinue = "LoadSuccessForContinue";
inline constexpr const char* kLoadFailForContinue = "LoadFailForContinue";
inline constexpr const char* kShowLoadFail = "ShowLoadFail";  // both receivers
inline constexpr const char* kCloseWatchVideo = "CloseWatchVideo";
// UIRewardVideo
inline constexpr const char* kShowRemind = "ShowRemind";
inline constexpr const char* kRewardAndUnlock = "RewardAndUnlock";
inline constexpr const char* kCancelAndContinue = "CancleAndContinue";
}  // namespace HostAnswer

// True for the methods that open something outside the game (store, mail, chat, web).
[[nodiscard]] bool IsLinkMethod(const char* method);

}  // namespace ads
