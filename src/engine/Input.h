#pragma once
// One pointer model for touches and the mouse: each pointer has an id, a position in screen
// pixels of the design view (View.h; origin top left, y down) and began/held/ended flags
// for this frame. Device events and injected events (scripts, the bot, tests) take the same
// path: they are queued and applied at the start of the next frame.
#include <deque>
#include <functional>
#include <vector>

#include "engine/Math.h"
#include "engine/View.h"

namespace engine {

struct PointerEvent {
    enum class Type { Down, Move, Up };
    Type type = Type::Down;
    int id = 0;  // 0 is the mouse or the first finger
    Vec2 screen;
};

struct Pointer {
    int id = 0;
    Vec2 screen;
    bool began = false;  // went down this frame
    bool held = false;   // down now
    bool ended = false;  // went up this frame
    // Ended by CancelTouches rather than lifted: it ends what it held, but is no tap.
    bool cancelled = false;
};

class Input {
  public:
    void Inject(const PointerEvent& event) { queue_.push_back(event); }
    void InjectDown(Vec2 screen, int id = 0) { Inject({PointerEvent::Type::Down, id, screen}); }
    void InjectMove(Vec2 screen, int id = 0) { Inject({PointerEvent::Type::Move, id, screen}); }
    void InjectUp(Vec2 screen, int id = 0) { Inject({PointerEvent::Type::Up, id, screen}); }

    // Applies queued events; called by the engine at the start of each frame.
    void BeginFrame();

    // Pointers that are down or ended this frame, the first-down first.
    [[nodiscard]] const std::vector<Pointer>& pointers() const { return pointers_; }
    [[nodiscard]] int touchCount() const { return static_cast<int>(pointers_.size()); }
    // The primary pointer (the first one down), as a mouse: button 0.
    [[nodiscard]] bool GetPointerDown() const {
        return !pointers_.empty() && pointers_.front().began;
    }
    [[nodiscard]] bool GetPointer() const { return !pointers_.empty() && pointers_.front().held; }
    [[nodiscard]] bool GetPointerUp() const {
        return !pointers_.empty() && pointers_.front().ended;
    }
    [[nodiscard]] Vec2 pointerPosition() const { return lastPosition_; }
    [[nodiscard]] const Pointer* primary() const {
        return pointers_.empty() ? nullptr : &pointers_.front();
    }

    // Marks the primary pointer's press as taken by an interface widget for this frame.
    void ConsumeByWidget() { consumedByWidget_ = true; }
    [[nodiscard]] bool consumedByWidget() const { return consumedByWidget_; }

    // The back key (Escape on the desktop, the back button of a phone): InjectBack queues a
    // press; backPressed() is true for the one frame that applies it.
    void InjectBack() { backQueued_ = true; }
    [[nodiscard]] bool backPressed() const { return backPressed_; }

    // Ends every touch that is down now, as the next frame begins, as if lifted where it is
    // (flagged `cancelled`); a finger that stays down counts for nothing until it is lifted and
    // pressed again. A panel that comes up over the scene calls it, so that nothing a finger
    // dragged before goes on under the panel.
    void CancelTouches() { cancelQueued_ = true; }

    void Reset();

    // Told of every event as it takes effect at the start of a frame (a recording of the run).
    void SetAppliedObserver(std::function<void(const PointerEvent&)> observer) {
        observer_ = std::move(observer);
    }
    // Told of the back key when it takes effect, before that frame's pointer events.
    void SetBackObserver(std::function<void()> observer) { backObserver_ = std::move(observer); }

  private:
    std::deque<PointerEvent> queue_;
    std::vector<Pointer> pointers_;
    Vec2 lastPosition_{View::kLongPixels / 2, View::kShortPixels / 2};
    bool consumedByWidget_ = false;
    bool backQueued_ = false;
    bool backPressed_ = false;
    bool cancelQueued_ = false;
    std::vector<int> cancelledIds_;  // fingers still down whose touch was cancelled
    std::function<void(const PointerEvent&)> observer_;
    std::function<void()> backObserver_;
};

}  // namespace engine
