/*
 * Turns the host methods the game calls by name into desktop actions. Call picks a branch by
 * method name and mostly puts a closure into due_, which the next Frame runs; hiding ads and
 * opening links happen inside Call itself. Video load requests are answered without loading
 * anything, and a show request starts a card whose callback sends the answer through HostBridge.
 */
#include "ads/DesktopHost.h"

#include "ads/HostBridge.h"
#include "ads/HostNames.h"
#include "ads/LinkAddresses.h"
#include "ads/NativeAdCard.h"
#include "ads/VideoAdCard.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace ads {

DesktopHost::DesktopHost(std::unique_ptr<engine::UrlOpener> opener) : opener_(std::move(opener)) {}

void DesktopHost::Call(const std::string& method, const std::vector<std::string>& args) {
    using namespace HostAnswer;
    // The closure keeps bare pointers until Frame runs it; that holds because the names passed in
    // are string constants.
    auto answer = [](const char* receiver, const char* op) {
        return [receiver, op] { HostBridge::Answer(receiver, op); };
    };
    if (method == HostMethod::kInitVideoAds) {
        due_.push_back(answer(HostReceiver::kWatchVideoContinue, kLoadSuccessForContinue));
    } else if (method == HostMethod::kShowVideoAD) {
        due_.push_back([] {
            VideoAdCard::Play([] {
                HostBridge::Answer(HostReceiver::kWatchVideoContinue, kAfterVideoForContinue);
            });
        });
    } else if (method == HostMethod::kLoadOppoRewardVideoAD) {
        due_.push_back(answer(HostReceiver::kUIRewardVideo, kShowRemind));
    } else if (method == HostMethod::kShowOppoRewardVideoAD) {
        due_.push_back([] {
            VideoAdCard::Play(
                [] { HostBridge::Answer(HostReceiver::kUIRewardVideo, kRewardAndUnlock); });
        });
    } else if (method == HostMethod::kLoadMyNativeAd) {
        // The promotions are the game's own: nothing to fetch.
    } else if (method == HostMethod::kShowMyNativeAd) {
        due_.push_back([] { (void)NativeAdCard::Show(); });
    } else if (method == HostMethod::kHideAllAds) {
        NativeAdCard::HideAll();
    } else if (IsLinkMethod(method.c_str())) {
        const std::optional<std::string> address = LinkAddress(method, args);
        if (!address) {
            engine::LogWarning("desktop host: no address to open for " + method);
            return;
        }
        if (opener_)
            (void)opener_->Open(*address);
        else
            engine::Log("desktop host: would open " + *address + " (no window)");
    } else {
        engine::LogWarning("desktop host: unknown method " + method);
    }
}

void DesktopHost::Frame() {
    // The swap empties due_ before anything runs, so an action that leads back into Call fills the
    // list for the next Frame instead of growing the vector being looped over.
    std::vector<std::function<void()>> due;
    due.swap(due_);
    for (auto& action : due) action();
}

}  // namespace ads
