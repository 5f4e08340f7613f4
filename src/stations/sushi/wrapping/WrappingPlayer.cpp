/*
 * Plays the station by looking up the pieces by number and dragging round the first one that still
 * needs work. Play keeps no plan between calls: it reads the piece's state and curPhase afresh
 * each time, so the side to sweep follows the piece's own progress. SweepPath turns the touch
 * angles into world points for the drag.
 */
#include "stations/sushi/wrapping/WrappingPlayer.h"

#include <cmath>
#include <string>

#include "stations/sushi/wrapping/WrapSushi.h"
#include "stations/sushi/wrapping/WrappingNames.h"

namespace stations::wrapping {

namespace {

constexpr float kDegToRad = 3.14159265f / 180;

}  // namespace

std::vector<engine::Vec2> WrappingPlayer::SweepPath(engine::Vec2 ball, bool left) {
    std::vector<engine::Vec2> path;
    // 24 points over 115 degrees lie 5 degrees apart. On the left the first is about (-2.46, 1.72)
    // from the centre and the last about (-0.52, -2.95).
    for (int i = 0; i < kPathPoints; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(kPathPoints - 1);
        const float a = (kFromDegrees + (kToDegrees - kFromDegrees) * k) * kDegToRad;
        // Left: the angle grows going down; right: the mirror image.
        const engine::Vec2 dir = left ? engine::Vec2{-std::cos(a), -std::sin(a)}
                                      : engine::Vec2{std::cos(a), -std::sin(a)};
        path.push_back(ball + dir * wrapping::kSweepRadius);
    }
    return path;
}

void WrappingPlayer::Begin(bot::BotActions& act) {
    bot::ScenePlayer::Begin(act);
    sweeps_ = 0;
}

void WrappingPlayer::Play(bot::BotActions& act) {
    if (PlayPhasePanel(act)) return;
    for (int i = 1; i <= wrapping::kPieces; ++i) {
        engine::GameObject* piece = act.Find(wrapping::kPiecePrefix + std::to_string(i));
        const auto* wrap = piece ? piece->GetComponent<WrapSushi>() : nullptr;
        // Missing pieces and those in waitToUse are passed over, so the search moves on to the
        // next number.
        if (!wrap || wrap->wrapSushiState == WrapSushi::WrapSushiState::waitToUse) continue;
        if (wrap->wrapSushiState != WrapSushi::WrapSushiState::wait) {
            act.Note(piece->name() + " is folding or on its way to the tray (" +
                     std::to_string(sweeps_) + " sweeps so far)");
            return;
        }
        const engine::GameObject* ball = piece->FindDescendant(wrapping::kBallPath);
        // The piece's own position lies 0.35 below the ball's centre, so it serves only as a
        // fallback.
        const engine::Vec2 centre = (ball ? ball->transform() : piece->transform()).position().xy();
        const bool left = wrap->curPhase == 0;
        act.Note("sweeping round the " + std::string(left ? "left" : "right") + " side of " +
                 piece->name() + " (" + std::to_string(sweeps_) + " sweeps so far)");
        if (act.DragAlong(SweepPath(centre, left), kSweepSeconds)) ++sweeps_;
        return;
    }
    act.Note("waiting for the next piece (" + std::to_string(sweeps_) + " sweeps so far)");
}

}  // namespace stations::wrapping
