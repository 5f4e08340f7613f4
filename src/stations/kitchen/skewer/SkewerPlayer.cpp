/*
 * Plays the skewer scene by simulated touch, judging the world afresh on each Play call. Once the
 * phase panel is dealt with, a current fork in the ForkManager means skewering, and none means
 * roasting. Skewering either works out where thrust and food meet and taps there, or, in the
 * clumsy style, taps a remembered point after a delay. Roasting takes the stage's brush and drags
 * it over pieces without soy, or drags a shaker onto one skewer. Progress is read back from the
 * layers on the food, so a piece left out is found again by a later call.
 */
#include "stations/kitchen/skewer/SkewerPlayer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/TouchProbe.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "kit/bot/ScreenPoint.h"
#include "stations/kitchen/skewer/Food.h"
#include "stations/kitchen/skewer/Fork.h"
#include "stations/kitchen/skewer/ForkManager.h"
#include "stations/kitchen/skewer/SeasonBrush.h"
#include "stations/kitchen/skewer/SkewerNames.h"

namespace stations::skewer {

namespace {

// AimAt steps the thrust in frames of this length, so its times fit a game running at 60 frames
// per second.
constexpr float kFrameSeconds = 1.0f / 60.0f;
// Frames from choosing to the skewer's first move: the press goes out with the next frame
// and the skewer sees it in the one after.
constexpr int kTapLatencyFrames = 3;
// Two seconds of thrust at most. This ends the search in AimAt when the skewer is too slow to get
// near the top.
constexpr int kMaxThrustFrames = 120;
// Taps stay below the timer and the pause button, and this far inside the view's sides.
constexpr float kTapLowest = -4.5f;
constexpr float kTapHighest = 3.0f;
constexpr float kSideMargin = 0.8f;

double Now() {
    return engine::Engine::Get().clock().time();
}

// Half the view's width and height in world units. Without a main camera it falls back to a 16:9
// view, so callers need no check of their own.
engine::Vec2 HalfView() {
    const engine::Camera* camera = engine::Camera::main();
    return camera ? engine::Vec2{camera->halfWidth(), camera->halfHeight()}
                  : engine::Vec2{9.6f, 5.4f};
}

// Measures from the world origin, whatever the camera's position. The margin shrinks all four
// sides: in the fallback view a margin of 0.8 leaves x within 8.8 and y within 4.6.
bool OnView(engine::Vec2 p, float margin = 0) {
    const engine::Vec2 half = HalfView();
    return std::fabs(p.x) <= half.x - margin && std::fabs(p.y) <= half.y - margin;
}

// Where a finger takes hold of a tool: its touch point, as a world point.
std::optional<engine::Vec2> GripOf(const engine::GameObject& tool) {
    const std::optional<engine::Vec2> screen = bot::TouchPoint(tool);
    return screen ? bot::ScreenToWorld(*screen) : std::nullopt;
}

// A seasoning shows as a child object named for its stage. Stages count from 1 and the names from
// 0, so stage 2 looks up kLayerNames[1]; a stage outside 1 to 3 is clamped.
bool HasLayer(const Food& food, int stage) {
    const engine::GameObject* layer =
        food.gameObject().FindChild(kLayerNames[std::clamp(stage, 1, 3) - 1]);
    // A layer already marked for destruction counts as gone.
    return layer && !layer->destroyPending();
}

// One piece without the layer is enough. Empty references are passed over, so a skewer with no
// food needs nothing.
bool NeedsLayer(const Fork& fork, int stage) {
    return std::any_of(fork.listFood.begin(), fork.listFood.end(), [&](const engine::Ref<Food>& f) {
        const Food* food = f.get();
        return food && !HasLayer(*food, stage);
    });
}

}  // namespace

SkewerPlayer::Style SkewerPlayer::Clumsy(std::uint32_t seed) {
    Style s;
    s.predicts = false;
    s.reactionMinSeconds = 0.3f;
    s.reactionMaxSeconds = 0.7f;
    s.wobbleUnits = 1.2f;
    s.brushSecondsPerPiece = 0.45f;
    s.brushWobbleUnits = 0.6f;
    s.forgetPieceChance = 0.25f;
    s.seed = seed;
    return s;
}

// An empty or reversed range returns its start without drawing a number. That keeps invalid bounds
// from the distribution, and a style without wobble does not advance the random sequence for it.
float SkewerPlayer::Uniform(float from, float to) {
    if (to <= from) return from;
    return std::uniform_real_distribution<float>(from, to)(random_);
}

void SkewerPlayer::Begin(bot::BotActions& act) {
    bot::ScenePlayer::Begin(act);
    taps_ = 0;
    // A plan kept from an earlier play would have its time already past and cause a tap at an old
    // point. The random sequence is not restarted here.
    planned_ = false;
}

void SkewerPlayer::Play(bot::BotActions& act) {
    if (PlayPhasePanel(act)) return;
    auto& world = engine::Engine::Get().world();
    ForkManager* forks = world.FindFirstOfType<ForkManager>();
    if (!forks) {
        act.Note("the skewer scene has no ForkManager");
        return;
    }
    if (forks->GetCurFork())
        PlaySkewering(act, *forks);
    else
        PlayRoasting(act, *forks);
}

// ---- skewering ----------------------------------------------------------------------------

std::vector<Food*> SkewerPlayer::FlyingFood() const {
    // The pointers serve the current call only; PlayClumsy, which acts over several calls, keeps a
    // position instead.
    std::vector<Food*> out;
    for (Food* food : engine::Engine::Get().world().FindAllOfType<Food>()) {
        const engine::GameObject* look = food->objShow.get();
        if (food->foodState != Food::FoodState::hover || !look || !look->activeInHierarchy())
            continue;
        if (!OnView(food->transform().position().xy())) continue;  // not seen (yet)
        out.push_back(food);
    }
    return out;
}

// In the fallback view x is held within 8.8 either side and y between -4.5 and 3. A refused press
// returns before the hold and the lift, and does not count as a tap.
bool SkewerPlayer::Tap(bot::BotActions& act, engine::Vec2 world) {
    const engine::Vec2 half = HalfView();
    world.x = std::clamp(world.x, -half.x + kSideMargin, half.x - kSideMargin);
    world.y = std::clamp(world.y, kTapLowest, kTapHighest);
    if (!act.PressAt(world)) return false;
    act.HoldFor(bot::Finger::kTapHoldSeconds);
    act.Lift();
    ++taps_;
    return true;
}

void SkewerPlayer::PlaySkewering(bot::BotActions& act, ForkManager& forks) {
    // This comes before the readiness test below, or the clumsy player would wait for the skewer
    // as well.
    if (!style_.predicts) {
        PlayClumsy(act);
        return;
    }
    const Fork& fork = *forks.GetCurFork();
    // AimAt takes the stick's present height as the start of the thrust, so a skewer still on its
    // way would give a wrong meeting point.
    if (fork.forkState != Fork::ForkState::follow || core::TouchHeld()) {
        act.Note("waiting for the skewer to come back down (" + std::to_string(taps_) + " taps, " +
                 std::to_string(fork.curForkFoodCount) + " on this skewer)");
        return;
    }
    PlayCareful(act, fork);
}

// Steps the thrust frame by frame, places the food on its flight at the same moment, and takes the
// first frame in which the two overlap in height. Sideways distance is not compared: the tap gets
// the x the food will have by then. The aim stays not found if a needed part is absent or the
// thrust ends without a meeting.
SkewerPlayer::Aim SkewerPlayer::AimAt(const Food& food, const Fork& fork) const {
    Aim aim;
    const engine::GameObject* stick = fork.stick();
    const engine::GameObject* areaObject = fork.objCollision.get();
    const auto* area = areaObject ? areaObject->GetComponent<engine::BoxCollider2D>() : nullptr;
    const auto* body = food.rb2d.get();
    const auto* circle = food.gameObject().GetComponent<engine::CircleCollider2D>();
    if (!stick || !area || !body || !circle) return aim;

    // The food's flight, as it is seen: where it is, how fast it goes, how it falls.
    const engine::Vec2 p = food.transform().position().xy();
    const engine::Vec2 v = body->velocity();
    const engine::Vec2 g = engine::PhysicsSystem::Get().gravity() * body->gravityScale();
    const float r = circle->radius;
    // The thrust, as the skewer moves: the share of the way up it covers each frame.
    float y = stick->transform().position().y;
    const float top = y + kThrustUnits;
    // Each frame covers this share of what is left, so the thrust slows towards the top. A speed
    // of 12 gives 12/60 = 0.2: of 10 units the first frame covers 2, the second 1.6. The cap at 1
    // prevents overshooting.
    const float share = std::min(1.0f, kFrameSeconds * fork.attackSpeed);
    // The box's lower and upper edge relative to the stick's height: an offset of 1 and a size of
    // 4 give -1 and 3.
    const float below = area->offset.y - area->size.y / 2;
    const float above = area->offset.y + area->size.y / 2;
    for (int n = 1; n <= kMaxThrustFrames; ++n) {
        y += (top - y) * share;
        // The food flies on during the latency while the skewer still stands. The first thrust
        // frame, n = 1, is therefore already 4/60 s, about 0.067 s, into the flight.
        const float t = static_cast<float>(n + kTapLatencyFrames) * kFrameSeconds;
        const engine::Vec2 at = p + v * t + g * (0.5f * t * t);
        if (at.y - r <= y + above && at.y + r >= y + below) {
            aim.found = true;
            aim.tap = {at.x, at.y};
            aim.seconds = t;
            return aim;
        }
        // With a share below 1 the distance left shrinks without reaching zero, so being this near
        // counts as the end of the thrust.
        if (std::fabs(top - y) <= Fork::kTopReachedUnits) break;
    }
    return aim;
}

void SkewerPlayer::PlayCareful(bot::BotActions& act, const Fork& fork) {
    Aim best;
    const Food* target = nullptr;
    for (const Food* food : FlyingFood()) {
        const Aim aim = AimAt(*food, fork);
        // Only the sides are tested here. Tap would pull a point outside them inwards, away from
        // the x where the food will be; height is left to its clamp.
        if (!aim.found || !OnView({aim.tap.x, 0}, kSideMargin)) continue;
        // The standing lesson food first, then the one the thrust meets soonest.
        const bool better = !target || (food->stay && !target->stay) ||
                            (food->stay == target->stay && aim.seconds < best.seconds);
        if (!better) continue;
        best = aim;
        target = food;
    }
    if (!target) {
        act.Note("watching for food within reach (" + std::to_string(taps_) + " taps so far)");
        return;
    }
    act.Note("spearing " + target->gameObject().name() + " (" + std::to_string(taps_) +
             " taps so far)");
    // A refused press needs no handling, as nothing is stored and the next call aims again.
    Tap(act, best.tap);
}

// Runs over several calls: first choose a food and note its position and a tap time, then tap once
// that time has come. The food itself is not followed, so it may have moved on or vanished by
// then.
void SkewerPlayer::PlayClumsy(bot::BotActions& act) {
    if (!planned_) {
        const std::vector<Food*> flying = FlyingFood();
        if (flying.empty()) {
            act.Note("looking for food (" + std::to_string(taps_) + " taps so far)");
            return;
        }
        // The 0.001 keeps the cast below the size: three foods draw from 0 to 2.999, giving index
        // 0, 1 or 2. The std::min below is a second bound against rounding.
        const auto pick =
            static_cast<std::size_t>(Uniform(0, static_cast<float>(flying.size()) - 0.001f));
        plannedAt_ = flying[std::min(pick, flying.size() - 1)]->transform().position().xy();
        tapAt_ = Now() + Uniform(style_.reactionMinSeconds, style_.reactionMaxSeconds);
        planned_ = true;
    }
    if (Now() < tapAt_) {
        act.Note("about to tap where a food was (" + std::to_string(taps_) + " taps so far)");
        return;
    }
    planned_ = false;
    act.Note("tapping late and beside the food (" + std::to_string(taps_) + " taps so far)");
    Tap(act, plannedAt_ + engine::Vec2{Uniform(-style_.wobbleUnits, style_.wobbleUnits), 0});
}

// ---- roasting -----------------------------------------------------------------------------

void SkewerPlayer::PlayRoasting(bot::BotActions& act, ForkManager& forks) {
    if (forks.forkManagerState != ForkManager::ForkManagerState::roast) {
        act.Note(forks.forkManagerState == ForkManager::ForkManagerState::roastOver
                     ? "waiting for the fire to go out"
                     : "watching the skewers move onto the grill");
        return;
    }
    const int stage = forks.GetCurRoastProgress();
    SeasonBrush* brush = forks.StageBrush();
    engine::GameObject* tool = brush ? brush->objBrush.get() : nullptr;
    if (!tool || !tool->activeInHierarchy()) {
        act.Note("stage " + std::to_string(stage) + ": waiting for the seasoning to roast");
        return;
    }
    // A drag starts only while the tool waits, so a tool still busy with the last stroke is left
    // alone.
    if (brush->seasonBrushBrushState != SeasonBrush::SeasonBrushBrushState::wait) {
        act.Note("stage " + std::to_string(stage) + ": waiting for the " + tool->name() +
                 " (state " + std::to_string(static_cast<int>(brush->seasonBrushBrushState)) + ")");
        return;
    }
    if (stage == 1)
        Brush(act, forks, *brush);
    else
        Shake(act, forks, *brush, stage);
}

void SkewerPlayer::Brush(bot::BotActions& act, ForkManager& forks, SeasonBrush& brush) {
    // One stroke from the brush over every piece without soy, up one skewer and down the next.
    const std::optional<engine::Vec2> grip = GripOf(*brush.objBrush.get());
    if (!grip) return;
    std::vector<engine::Vec2> path{*grip};
    bool up = true;
    for (const Fork* fork : forks.FilledForks()) {
        std::vector<engine::Vec2> pieces;
        for (const engine::Ref<Food>& f : fork->listFood) {
            const Food* food = f.get();
            if (!food || HasLayer(*food, 1)) continue;
            // The draw lies from 0 up to 1, so a chance of 0 skips nothing and 0.25 skips about
            // one piece in four. A skipped piece still lacks its layer and can be taken on a later
            // call.
            if (Uniform(0, 1) < style_.forgetPieceChance) continue;
            const float w = style_.brushWobbleUnits;
            pieces.push_back(food->transform().position().xy() +
                             engine::Vec2{Uniform(-w, w), Uniform(-w, w)});
        }
        // Turning every other skewer round keeps the stroke short: a, b, c on one and d, e, f on
        // the next give a, b, c, f, e, d. The direction flips even after a skewer that added no
        // piece.
        if (!up) std::reverse(pieces.begin(), pieces.end());
        up = !up;
        path.insert(path.end(), pieces.begin(), pieces.end());
    }
    // The path always holds the grip, so one point means no piece was chosen: each has its soy or
    // was forgotten this time.
    if (path.size() < 2) {
        act.Note("stage 1: every piece seen to have soy, waiting");
        return;
    }
    act.Note("brushing soy over " + std::to_string(path.size() - 1) + " pieces");
    // Time grows with the pieces: six take 1.32 s at the default pace and 2.7 s at the clumsy one.
    act.DragAlong(path, style_.brushSecondsPerPiece * static_cast<float>(path.size() - 1));
}

// Serves one skewer per call. Once it has its layer NeedsLayer drops it, so repeated calls work
// outwards from the shaker's home.
void SkewerPlayer::Shake(bot::BotActions& act, ForkManager& forks, SeasonBrush& brush, int stage) {
    // The skewer nearest the shaker's home that has not had it yet.
    const Fork* target = nullptr;
    const engine::Vec2 home = brush.originPos;
    for (const Fork* fork : forks.FilledForks()) {
        // A skewer without a roast collision object is skipped because that object's position is
        // where the drag ends.
        if (!NeedsLayer(*fork, stage) || !fork->objCollisionRoast.get()) continue;
        const float d = engine::Vec2::Distance(fork->transform().position().xy(), home);
        if (!target || d < engine::Vec2::Distance(target->transform().position().xy(), home))
            target = fork;
    }
    if (!target) {
        act.Note("stage " + std::to_string(stage) + ": every skewer seen seasoned, waiting");
        return;
    }
    const float w = style_.brushWobbleUnits;
    const engine::Vec2 onto = target->objCollisionRoast.get()->transform().position().xy() +
                              engine::Vec2{Uniform(-w, w), Uniform(-w, w)};
    const std::optional<engine::Vec2> grip = GripOf(*brush.objBrush.get());
    if (!grip) return;
    act.Note("shaking " + brush.objBrush.get()->name() + " over " + target->gameObject().name());
    // A fixed time for the single drag, however far it goes: 0.64 s with the default style, 1.1 s
    // with the clumsy one.
    act.DragAlong({*grip, onto}, 2 * style_.brushSecondsPerPiece + 0.2f);
}

}  // namespace stations::skewer
