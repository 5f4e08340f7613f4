#pragma once
// The host of the desktop game: video and rewarded ads are the game-made video card
// (VideoAdCard), which answers "watched" when its countdown ends; loading answers at once;
// native ads are the card of one of the maker's own games (NativeAdCard); store pages, mail,
// the chat and the web page open with the desktop's default handler (the bridge has already
// asked the parental gate). Answers and cards start on the frame after the call, once the
// calling panel has finished what it does after the call.
#include <functional>
#include <memory>
#include <vector>

#include "ads/Host.h"
#include "engine/UrlOpener.h"

namespace ads {

class DesktopHost : public Host {
  public:
    // `opener` opens addresses; null only logs them (runs without a window).
    explicit DesktopHost(std::unique_ptr<engine::UrlOpener> opener);

    void Call(const std::string& method, const std::vector<std::string>& args) override;
    void Frame() override;
    [[nodiscard]] std::string Describe() const override { return "desktop"; }

  private:
    std::unique_ptr<engine::UrlOpener> opener_;
    std::vector<std::function<void()>> due_;
};

}  // namespace ads
