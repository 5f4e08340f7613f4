/*
 * Makes one decision per call to Play: wait, or tap one customer walking along the title's street.
 * Play first returns early while the title's controller is missing or a customer is already
 * chosen, then searches all walkers for the best target and taps it. Each of these waits leaves a
 * note on the BotActions it was given, and taps_ carries the number of taps made from one call to
 * the next.
 */
#include "bot/TitlePlayer.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "hub/CustumerAnimation.h"
#include "hub/StartSuShi.h"
#include "kit/bot/ScreenPoint.h"

namespace bot {

void TitlePlayer::Play(BotActions& act) {
    const hub::StartSuShi* title = hub::StartSuShi::Instance();
    if (!title) {
        act.Note("waiting for the title scene's controller (StartSuShi)");
        return;
    }
    if (title->hasCustumer) {
        act.Note("waiting for the chosen customer to walk into the shop");
        return;
    }
    // The walker nearest the middle of the street, well inside the view.
    engine::GameObject* best = nullptr;
    // Set together with best, so it is non-null whenever best is and can be read after the tap.
    const hub::CustumerAnimation* bestWalker = nullptr;
    float bestDistance = 0;
    for (hub::CustumerAnimation* walker :
         engine::Engine::Get().world().FindAllOfType<hub::CustumerAnimation>()) {
        engine::GameObject* touch = walker->objTouch.get();
        if (walker->custumerState != hub::CustumerAnimation::CustumerState::walk || !touch ||
            !touch->activeInHierarchy())
            continue;
        const auto point = TouchPoint(*touch);
        if (!point || !OnScreen(*point, BotActions::kEdgePixels) || point->x < kMarginPixels ||
            point->x > engine::View::widthPixels() - kMarginPixels)
            continue;
        const float distance = std::abs(point->x - engine::View::widthPixels() / 2);
        // The first candidate is taken whatever its distance, since bestDistance starts at 0. On a
        // view 1920 wide, walkers at x 700 and 1300 lie 260 and 340 from the middle, so the one at
        // 700 wins; on a tie the earlier one stays.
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
    // Only a tap that Tap reports as made is counted, so the number in the waiting note above
    // leaves out refused ones.
    if (act.Tap(*best)) {
        ++taps_;
        act.Note("tapped a walking customer (" + bestWalker->gameObject().name() + ")");
    }
}

}  // namespace bot
