/*
 * Turns a scene player's wishes into finger gestures. Requests on an object first pass Touchable,
 * which finds its touch point and refuses it near the screen's edge or under a widget; requests in
 * world points are converted and checked against the same margin. What passes is handed to the
 * shared Finger as presses, slides, holds and releases, and a false result means that no gesture
 * was given to it. Circle builds a path of points and leaves the gesture to DragAlong.
 */
#include "kit/bot/BotActions.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Widget.h"
#include "kit/bot/ScreenPoint.h"

namespace bot {

engine::GameObject* BotActions::Find(const std::string& name) const {
    return engine::Engine::Get().world().Find(name);
}

bool BotActions::Touchable(engine::GameObject& object, engine::Vec2& screen) const {
    const auto point = TouchPoint(object);
    if (!point || !OnScreen(*point, kEdgePixels)) return false;
    // A scene object under an interface widget (a walker passing behind an entrance button)
    // cannot be touched there: the widget would take the touch.
    if (!object.GetComponent<engine::Widget>() &&
        engine::Engine::Get().System<engine::UISystem>().IsPointerOverWidget(*point))
        return false;
    // Written only on success, so callers must not read the point after a false result.
    screen = *point;
    return true;
}

bool BotActions::Tap(engine::GameObject& object) {
    engine::Vec2 screen;
    if (!Touchable(object, screen)) return false;
    finger_.Tap(TouchTarget::On(object));
    return true;
}

bool BotActions::TapSteady(engine::GameObject& object) {
    engine::Vec2 screen;
    if (!Touchable(object, screen)) return false;
    const std::uint64_t frame = engine::Engine::Get().clock().frameCount();
    Seen& seen = seen_[object.id()];
    // Steady needs a sighting on the frame just before: seen on frame 100 and again on 101 with
    // 1.5 pixels of movement taps, while a call on 102 instead starts over. The sighting is stored
    // even when it fails, so the next frame has something to compare with.
    const bool steady =
        seen.frame + 1 == frame && engine::Vec2::Distance(seen.point, screen) < kSteadyPixels;
    seen = {screen, frame};
    if (!steady) return false;
    finger_.Tap(TouchTarget::On(object));
    return true;
}

bool BotActions::Drag(engine::GameObject& from, engine::GameObject& to) {
    engine::Vec2 a, b;
    if (!Touchable(from, a) || !Touchable(to, b)) return false;
    // The press point is taken once: the dragged thing follows the finger from then on.
    finger_.Drag(TouchTarget::At(a), TouchTarget::On(to), kDragSlideSeconds, kDragRestSeconds);
    return true;
}

bool BotActions::Circle(engine::GameObject& from, engine::Vec2 centre, float turns, bool clockwise,
                        float secondsPerTurn) {
    engine::Vec2 start;
    if (!Touchable(from, start)) return false;
    const auto startWorld = ScreenToWorld(start);
    if (!startWorld) return false;
    // The circle's radius and starting angle come from where the object is touched, so the path
    // begins right under the finger. A touch point exactly on the centre gives no direction and is
    // refused.
    const engine::Vec2 arm = *startWorld - centre;
    const float radius = arm.Length();
    if (radius <= 0 || turns <= 0) return false;
    // A point every 15 degrees: a round circle at any speed a finger turns.
    constexpr float kStepDegrees = 15;
    // One and a half turns are 540 degrees, so 36 steps; a tiny turn still gets one.
    const int steps = std::max(1, static_cast<int>(std::ceil(turns * 360 / kStepDegrees)));
    const float startRadians = std::atan2(arm.y, arm.x);
    const float sweep = (clockwise ? -1.0f : 1.0f) * turns * 2 * engine::kPi;
    std::vector<engine::Vec2> path{*startWorld};
    for (int i = 1; i <= steps; ++i) {
        const float a = startRadians + sweep * static_cast<float>(i) / static_cast<float>(steps);
        path.push_back(centre + engine::Vec2{std::cos(a), std::sin(a)} * radius);
    }
    return DragAlong(path, secondsPerTurn * turns);
}

bool BotActions::Press(engine::GameObject& object) {
    engine::Vec2 screen;
    if (!Touchable(object, screen)) return false;
    finger_.Press(TouchTarget::At(screen));
    return true;
}

bool BotActions::PressAt(engine::Vec2 world) {
    const auto screen = WorldToScreen(world);
    if (!screen || !OnScreen(*screen, kEdgePixels)) return false;
    finger_.Press(TouchTarget::At(*screen));
    return true;
}

bool BotActions::SlideHeldTo(engine::Vec2 world, float seconds) {
    const auto screen = WorldToScreen(world);
    if (!screen || !OnScreen(*screen, kEdgePixels)) return false;
    finger_.SlideTo(TouchTarget::At(*screen), seconds);
    return true;
}

void BotActions::HoldFor(float seconds) {
    finger_.Hold(seconds);
}

void BotActions::Lift() {
    finger_.Release();
}

bool BotActions::DragAlong(const std::vector<engine::Vec2>& worldPath, float slideSeconds) {
    if (worldPath.size() < 2) return false;
    std::vector<engine::Vec2> path;
    float length = 0;
    // The whole path is converted and checked before the finger goes down, so a point off screen
    // can't leave a gesture half done.
    for (engine::Vec2 world : worldPath) {
        const auto screen = WorldToScreen(world);
        if (!screen || !OnScreen(*screen, kEdgePixels)) return false;
        if (!path.empty()) length += engine::Vec2::Distance(path.back(), *screen);
        path.push_back(*screen);
    }
    // Every leg takes its share of the time by its length: the finger keeps one speed.
    const float legs = static_cast<float>(path.size() - 1);
    finger_.Press(TouchTarget::At(path.front()));
    for (std::size_t i = 1; i < path.size(); ++i) {
        const float leg = engine::Vec2::Distance(path[i - 1], path[i]);
        // For legs of 100 and 300 pixels over 0.6 seconds, the slides take 0.15 and 0.45. When all
        // points coincide the length is 0, and equal shares avoid dividing by it.
        finger_.SlideTo(TouchTarget::At(path[i]),
                        slideSeconds * (length > 0 ? leg / length : 1.0f / legs));
    }
    finger_.Hold(kDragRestSeconds);
    finger_.Release();
    return true;
}

void BotActions::Reset() {
    seen_.clear();
    state_.clear();
}

}  // namespace bot
