/*
 * Tells the stuck hand, frame by frame, which gesture would help now and whether the last one
 * worked. Update picks the act from the ForkManager's state and passes on to the skewering or the
 * roasting half. Both halves first set the expected tap or drag, then compare counts of caught
 * foods or made layers with those kept from the frame before. The kept values must therefore be
 * updated after the comparisons, at the end of each step.
 */
#include "stations/kitchen/skewer/SkewerGuide.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/TouchProbe.h"
#include "engine/Engine.h"
#include "kit/StuckHand.h"
#include "presentation/TipsFinger.h"
#include "stations/kitchen/skewer/Food.h"
#include "stations/kitchen/skewer/ForkManager.h"
#include "stations/kitchen/skewer/SeasonBrushManager.h"

namespace stations::skewer {

namespace {

using BrushState = SeasonBrush::SeasonBrushBrushState;

// Foods this far from the middle are about to leave or just thrown in: not worth a tap.
constexpr float kNearMiddle = 7.0f;

engine::Vec2 At(const engine::GameObject& object) {
    return object.transform().position().xy();
}

// Compares addresses, so a handle whose piece is gone matches nothing.
bool Touched(const SeasonBrush& brush, const engine::GameObject& piece) {
    return std::any_of(brush.listTouch.begin(), brush.listTouch.end(),
                       [&](const engine::ObjectHandle& h) { return h.get() == &piece; });
}

// Where the stage's brush goes next: the next unseasoned piece (soy), or the grill area of the
// next skewer not yet sprinkled (salt, pepper).
std::optional<engine::Vec2> NextTarget(const SeasonBrush& brush, const ForkManager& forks) {
    for (const Fork* fork : forks.FilledForks()) {
        for (const engine::Ref<Food>& ref : fork->listFood) {
            const Food* food = ref.get();
            if (!food || Touched(brush, food->gameObject())) continue;
            // A shaker seasons a whole skewer at once, so one untouched piece is enough to aim at
            // that skewer's grill area. With the soy brush, two of three pieces done leads to the
            // third.
            if (brush.seasonBrushType == SeasonBrushType::soyBrush) return At(food->gameObject());
            if (const engine::GameObject* area = fork->objCollisionRoast.get()) return At(*area);
        }
    }
    return std::nullopt;
}

}  // namespace

// Counts foods that are attached to a fork at this moment, so the number can also fall when such
// foods leave the world.
std::size_t SkewerGuide::Caught() {
    std::size_t n = 0;
    for (const Food* food : engine::Engine::Get().world().FindAllOfType<Food>())
        if (food->toFork) ++n;
    return n;
}

std::size_t SkewerGuide::Layers() {
    std::size_t n = 0;
    if (!SeasonBrushManager::exists()) return n;
    // Adds up list entries without looking at the layers themselves, so a layer that fades out
    // does not lower the count while its entry stays.
    for (const engine::Ref<SeasonBrush>& brush : SeasonBrushManager::Instance().seasonBrushes)
        if (brush) n += brush->listSeason.size();
    return n;
}

void SkewerGuide::Update() {
    if (!ForkManager::exists()) return;
    const ForkManager& forks = ForkManager::Instance();
    if (forks.forkManagerState == ForkManager::ForkManagerState::roast)
        GuideRoasting(forks.GetCurRoastProgress());
    else if (forks.GetCurFork())
        GuideSkewering();
    else
        kit::StuckHand::Create().ExpectNothing();  // the skewers go to the grill, or it is done
}

// Needs a current fork: Update checks for one before calling, and the fork's state is read below
// without another check.
void SkewerGuide::GuideSkewering() {
    kit::StuckHand& hand = kit::StuckHand::Create();
    const Food* best = nullptr;
    for (const Food* food : engine::Engine::Get().world().FindAllOfType<Food>()) {
        if (food->foodState != Food::FoodState::hover || food->toFork) continue;
        const float x = std::abs(food->transform().position().x);
        if (x > kNearMiddle) continue;
        if (!best || x < std::abs(best->transform().position().x)) best = food;
    }
    // The first visit's lesson has its own finger until the first press.
    const bool lesson =
        presentation::TipsFinger::exists() && presentation::TipsFinger::Instance().isShown();
    if (lesson)
        hand.ExpectNothing();
    else if (best)
        hand.ExpectTap(At(best->gameObject()) - engine::Vec2{0, kTapBelowFood});

    const std::size_t caught = Caught();
    // Only a rise is progress; a fall is just stored, so the next catch is measured from the new
    // count.
    if (caught > caught_) hand.Progress();
    caught_ = caught;
    const Fork::ForkState state = ForkManager::Instance().GetCurFork()->forkState;
    // Remembers the count on the first frame of a thrust. With 2 caught then and still 2 when the
    // attack state ends, the thrust missed; with 3 it did not.
    if (state == Fork::ForkState::attack && lastForkState_ != Fork::ForkState::attack)
        caughtAtThrust_ = caught;
    if (lastForkState_ == Fork::ForkState::attack && state != Fork::ForkState::attack &&
        caught == caughtAtThrust_)
        hand.Mistake();  // a thrust into thin air
    lastForkState_ = state;
}

void SkewerGuide::GuideRoasting(int stage) {
    kit::StuckHand& hand = kit::StuckHand::Create();
    // Stages count from 1 and brush types from 0, so stage 1 asks for the soy brush. Without a
    // brush or its moving part there is no target and the hand expects nothing.
    const SeasonBrush* brush =
        SeasonBrushManager::Instance().GetBrush(static_cast<SeasonBrushType>(stage - 1));
    const engine::GameObject* tool = brush ? brush->objBrush.get() : nullptr;
    const std::optional<engine::Vec2> target =
        tool ? NextTarget(*brush, ForkManager::Instance()) : std::nullopt;
    const bool holding =
        brush && brush->seasonBrushBrushState == BrushState::move && core::TouchHeld();
    // A brush in the move state with no finger down was let go away from home, so it can be picked
    // up again and the drag is shown from where it lies.
    const bool ready = brush && (brush->seasonBrushBrushState == BrushState::wait ||
                                 (brush->seasonBrushBrushState == BrushState::move && !holding));
    if (!target || !ready) {
        hand.ExpectNothing();
    } else {
        hand.ExpectDrag(At(*tool), *target);
        // stage_ changes only here, so the raised hand waits until the new stage's brush can
        // really be dragged; the first stage counts too, as stage_ starts at 0.
        if (stage != stage_) hand.Mistake();  // a new stage starts with its hand up
        stage_ = stage;
    }

    const std::size_t layers = Layers();
    if (layers > layers_) hand.Progress();
    layers_ = layers;
    if (holding && !held_) layersAtPress_ = layers;
    // A shaker that starts sprinkling also leaves the move state, but goes to touch; without that
    // test it would count as let go before its layers exist.
    if (held_ && !holding && brush && brush->seasonBrushBrushState != BrushState::touch &&
        layers == layersAtPress_)
        hand.Mistake();  // let go with nothing seasoned
    held_ = holding;
}

}  // namespace stations::skewer
