#include "kit/bot/BotActions.h"

#include "engine/Engine.h"
#include "kit/bot/ScreenPoint.h"

namespace bot {

engine::GameObject* BotActions::Find(const std::string& name) const {
    return engine::Engine::Get().world().Find(name);
}

bool BotActions::Touchable(engine::GameObject& object, engine::Vec2& screen) const {
    const auto point = TouchPoint(object);
    if (!point || !OnScreen(*point, kEdgePixels)) return false;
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

bool BotActions::DragAlong(engine::GameObject& grab, const std::vector<engine::Vec2>& path,
                           float slideSeconds) {
    engine::Vec2 start;
    if (!Touchable(grab, start)) return false;
    std::vector<TouchTarget> points;
    for (engine::Vec2 world : path) {
        const auto screen = WorldToScreen(world);
        if (!screen || !OnScreen(*screen, kEdgePixels)) return false;
        points.push_back(TouchTarget::At(*screen));
    }
    finger_.DragAlong(TouchTarget::At(start), points, slideSeconds, kDragRestSeconds);
    return true;
}

void BotActions::Reset() {
    seen_.clear();
    state_.clear();
}

}  // namespace bot
