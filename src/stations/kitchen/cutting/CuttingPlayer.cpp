/*
 * Finishes cutting phases by sending whole strokes: Play reads the waiting food's phase, works out
 * the travel still needed, has StrokePath turn it into finger points, checks those points against
 * the screen, and only then presses, slides and lifts. The travel is taken afresh from the food
 * for each stroke, so one that fell short is followed by another for the remainder. When the food,
 * a place to press or room on the screen is missing, it notes why and returns without pressing.
 */
#include "stations/kitchen/cutting/CuttingPlayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "kit/bot/ScreenPoint.h"
#include "stations/kitchen/cutting/CutFood.h"

namespace stations::cutting {

namespace {

using engine::Vec2;

// Sawing keeps the knife this far inside its range either side of home.
constexpr float kSawShare = 0.8f;
// A turning cut is stroked this far left of the knife's home and this far above and below.
constexpr float kTurnLeft = 2.0f;
constexpr float kTurnReach = 1.6f;

// Up and down (axis 1) or left and right (axis 0) about `centre`, until `travel` is covered.
std::vector<Vec2> Saw(int axis, Vec2 press, Vec2 tool, float centre, float reach, float travel) {
    std::vector<Vec2> path;
    // The finger keeps the distance it had from the tool at the press, so legs are measured on the
    // tool while the returned points are where the finger goes.
    const Vec2 offset = press - tool;
    float at = axis == 0 ? tool.x : tool.y;
    float sign = -1;
    float covered = 0;
    // The first leg goes down or left, then the direction alternates. From home with a reach of
    // 0.8 and a travel of 3, the legs are 0.8, 1.6 and 1.6, so three points cover 4.0. The limit
    // of 32 legs ends the loop when the reach is 0 and nothing is ever covered.
    for (int leg = 0; covered < travel && leg < 32; ++leg, sign = -sign) {
        const float to = centre + sign * reach;
        covered += std::abs(to - at);
        at = to;
        path.push_back(axis == 0 ? Vec2{to, tool.y} + offset : Vec2{tool.x, to} + offset);
    }
    return path;
}

float LongestLeg(Vec2 from, const std::vector<Vec2>& path) {
    float longest = 0;
    for (Vec2 p : path) {
        longest = std::max(longest, Vec2::Distance(from, p));
        from = p;
    }
    return longest;
}

}  // namespace

std::vector<Vec2> CuttingPlayer::StrokePath(const CutPhaseData& phase, Vec2 press, Vec2 tool,
                                            Vec2 home, float travel) {
    const float reach = kSawShare * phase.cutRange;
    const Vec2 offset = press - tool;
    switch (phase.cutDirection) {
        case CutDirection::upDown:
            return Saw(1, press, tool, home.y, reach, travel);
        case CutDirection::leftRight:
            return Saw(0, press, tool, home.x, reach, travel);
        case CutDirection::up:
            // One leg is enough, because a one-way stroke is not bounded by cutRange here.
            return {tool + Vec2{0, travel} + offset};
        case CutDirection::down:
            return {tool + Vec2{0, -travel} + offset};
        case CutDirection::left:
            return {tool + Vec2{-travel, 0} + offset};
        case CutDirection::right:
            return {tool + Vec2{travel, 0} + offset};
        case CutDirection::unlimited: {
            // Only vertical travel left of home counts.
            std::vector<Vec2> path;
            // Counted from the finger, not the tool. The first leg also moves sideways to the
            // stroking line, but only its vertical part is added: pressing level with home for a
            // travel of 4 gives legs of 1.6 and 3.2.
            float y = press.y;
            float sign = -1;
            float covered = 0;
            for (int leg = 0; covered < travel && leg < 32; ++leg, sign = -sign) {
                const float to = home.y + sign * kTurnReach;
                covered += std::abs(to - y);
                y = to;
                path.push_back({home.x - kTurnLeft, to});
            }
            return path;
        }
    }
    return {};
}

void CuttingPlayer::Begin(bot::BotActions& act) {
    bot::ScenePlayer::Begin(act);
    strokes_ = 0;
}

void CuttingPlayer::Play(bot::BotActions& act) {
    if (PlayPhasePanel(act)) return;
    CutFood* food = engine::Engine::Get().world().FindFirstOfType<CutFood>();
    if (!food) {
        act.Note("waiting for a food on the board");
        return;
    }
    const CutPhaseData* phase = food->CurrentPhase();
    engine::GameObject* grab = food->GrabObject();
    engine::GameObject* tool = phase ? phase->objWith.get() : nullptr;
    // The tool is required even when the food is what gets pressed, since its position is the
    // start of the stroke.
    if (food->cutState != CutFood::CutState::wait || !phase || !grab || !tool) {
        act.Note("waiting for " + food->gameObject().name() + " (state " +
                 std::to_string(static_cast<int>(food->cutState)) + ", phase " +
                 std::to_string(food->curPhase + 1) + ", " + std::to_string(strokes_) +
                 " strokes so far)");
        return;
    }
    const auto pressScreen = bot::TouchPoint(*grab);
    const auto press = pressScreen ? bot::ScreenToWorld(*pressScreen) : std::nullopt;
    if (!press) {
        act.Note("cannot see where to press " + grab->name());
        return;
    }
    // With a cutLength of 6 and 2.5 already counted, the stroke is planned for 3.9 units.
    const float travel = phase->cutLength - food->cutLength + kExtraTravel;
    const std::vector<Vec2> path =
        StrokePath(*phase, *press, tool->transform().position().xy(), food->HomePoint(), travel);
    // All legs share one duration, set by the longest: 3.2 units take 0.64 seconds, and shorter
    // legs of the same stroke move more slowly. Up to 1.5 units the minimum of 0.3 seconds
    // applies.
    const float legSeconds =
        std::max(kMinLegSeconds, LongestLeg(*press, path) / kStrokeUnitsPerSecond);
    // The whole stroke must stay on the screen, or it is not started at all.
    for (Vec2 p : path) {
        const auto screen = bot::WorldToScreen(p);
        if (!screen || !bot::OnScreen(*screen, bot::BotActions::kEdgePixels)) {
            act.Note("the stroke for " + food->gameObject().name() + " would leave the screen");
            return;
        }
    }
    act.Note("cutting " + food->gameObject().name() + ", phase " +
             std::to_string(food->curPhase + 1) + " (" + std::to_string(strokes_) +
             " strokes so far)");
    // A press that returns false sends no slide and no lift, and the stroke is not counted.
    if (!act.Press(*grab)) return;
    for (Vec2 p : path) act.SlideHeldTo(p, legSeconds);
    act.HoldFor(bot::BotActions::kDragRestSeconds);
    act.Lift();
    ++strokes_;
}

}  // namespace stations::cutting
