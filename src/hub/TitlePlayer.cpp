/*
 * Picks the bot's next move on the title, at most one tap per Play call. PlayEntrance goes first
 * and returns true whenever the goal has an entrance here, even if it only waits, which keeps
 * PlayWalker from tapping a customer; any other goal falls through to PlayWalker. Only entered_
 * and taps_ last between calls; objects are looked up afresh each time, because walkers move and
 * the icon row can be closed.
 */
#include "hub/TitlePlayer.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "hub/CustomerAnimation.h"
#include "hub/MiniGameEntrances.h"
#include "hub/StartSushi.h"
#include "kit/bot/ScreenPoint.h"

namespace hub {

void TitlePlayer::Play(bot::BotActions& act) {
    if (PlayEntrance(act)) return;
    PlayWalker(act);
}

bool TitlePlayer::PlayEntrance(bot::BotActions& act) {
    if (goal_.empty()) return false;
    auto& world = engine::Engine::Get().world();
    const std::string menu = hub::kMiniGameMenuPrefix + goal_;
    const std::string icon = hub::kMiniGameIconPrefix + goal_;
    // Inactive objects count too, so a goal whose icon sits in the closed row is not mistaken for
    // an order.
    if (!world.FindIncludingInactive(menu) && !world.FindIncludingInactive(icon)) return false;
    if (entered_) {
        act.Note("waiting for " + goal_ + " to load");
        return true;
    }
    // The menu button is tried before the row's icon.
    for (const std::string& name : {menu, icon}) {
        if (engine::GameObject* entrance = act.Find(name)) {
            act.Note("entering " + goal_ + " by its entrance " + name);
            // While TapSteady returns false, entered_ stays false and the next call tries again;
            // once it is true, later calls only wait.
            entered_ = act.TapSteady(*entrance);
            return true;
        }
    }
    // The icon row is closed: the mini-game button opens it.
    engine::GameObject* button = act.Find(hub::kMiniGameButton);
    if (!button) {
        act.Note("the entrance of " + goal_ + " is hidden and there is no mini-game button");
        return true;
    }
    act.Note("opening the mini-game row to enter " + goal_);
    act.TapSteady(*button);
    return true;
}

void TitlePlayer::PlayWalker(bot::BotActions& act) {
    const hub::StartSushi* title = hub::StartSushi::Instance();
    if (!title) {
        act.Note("waiting for the title scene's controller (StartSuShi)");
        return;
    }
    if (title->hasCustomer) {
        act.Note("waiting for the chosen customer to walk into the shop");
        return;
    }
    // The walker nearest the middle of the street, well inside the view.
    engine::GameObject* best = nullptr;
    const hub::CustomerAnimation* bestWalker = nullptr;
    float bestDistance = 0;
    for (hub::CustomerAnimation* walker :
         engine::Engine::Get().world().FindAllOfType<hub::CustomerAnimation>()) {
        engine::GameObject* touch = walker->objTouch.get();
        if (walker->customerState != hub::CustomerAnimation::CustomerState::walk || !touch ||
            !touch->activeInHierarchy())
            continue;
        const auto point = bot::TouchPoint(*touch);
        // The side margin comes on top of the edge check: in a view 1920 pixels wide, x must lie
        // between 240 and 1680.
        if (!point || !bot::OnScreen(*point, bot::BotActions::kEdgePixels) ||
            point->x < kMarginPixels || point->x > engine::View::widthPixels() - kMarginPixels)
            continue;
        const float distance = std::abs(point->x - engine::View::widthPixels() / 2);
        // The first candidate is taken as it is; on equal distances the one found earlier stays.
        if (!best || distance < bestDistance) {
            best = touch;
            bestWalker = walker;
            bestDistance = distance;
        }
    }
    if (!best) {
        act.Note(taps_ == 0 ? "waiting for a customer to walk past"
                            : "waiting for a customer to walk past (" + std::to_string(taps_) +
                                  " taps on walkers did not choose one)");
        return;
    }
    if (act.Tap(*best)) {
        // Only taps that Tap reports as done are counted. The waiting note uses the count to tell
        // an empty street from taps that chose nobody.
        ++taps_;
        act.Note("tapped a walking customer (" + bestWalker->gameObject().name() + ")");
    }
}

}  // namespace hub
