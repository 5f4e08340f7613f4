#include "bot/OverlayPlayer.h"

#include "ads/NativeAdCard.h"
#include "ads/ParentalGate.h"
#include "ads/UIExitGame.h"
#include "ads/VideoAdCard.h"

namespace bot {

namespace {

struct Closer {
    const char* panel;  // the panel object, active while it is up
    const char* close;  // what the bot taps
    const char* note;
};

// In the order the bot deals with them: the topmost first.
constexpr Closer kClosers[] = {
    {"ParentalGate", "GateClose", "closing a parental gate (the bot opens no links)"},
    {"ExitGamePanel", "ExitGameClose", "closing the exit panel to play on"},
    {"NativeAdCard", "NativeAdClose", "closing the native ad card"},
    {"RateUsCanvas", "RateUsNo", "closing the rating pop-up"},
    {"RecommendCanvas", "RecommendClose", "closing the recommendation pop-up"},
    // A failed run's continue offer: the bot takes the loss as it is.
    {"ContinueNoVideo", "ContinueNoVideoOk", "no video to continue: taking the loss"},
    {"WatchVideoContinue", "ContinueNo", "declining the continue offer"},
};

}  // namespace

bool OverlayUp() {
    if (ads::VideoAdCard::Showing() || ads::ParentalGate::Open() || ads::NativeAdCard::Showing())
        return true;
    if (const ads::UIExitGame* exit = ads::UIExitGame::Find(); exit && exit->shown()) return true;
    auto& world = engine::Engine::Get().world();
    for (const Closer& c : kClosers)
        if (const engine::GameObject* o = world.Find(c.panel); o && o->activeInHierarchy())
            return true;
    return false;
}

void PlayOverlay(BotActions& act) {
    if (ads::VideoAdCard::Showing()) {
        act.Note("waiting for the host's video card to end");
        return;
    }
    for (const Closer& c : kClosers) {
        if (!act.Find(c.panel)) continue;
        engine::GameObject* close = act.Find(c.close);
        if (!close) {
            act.Note(std::string("a panel is up (") + c.panel + ") without its " + c.close);
            return;
        }
        act.Note(c.note);
        act.TapSteady(*close);
        return;
    }
}

}  // namespace bot
