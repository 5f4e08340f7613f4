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

void BotActions::Reset() {
    seen_.clear();
    state_.clear();
}

}  // namespace bot
