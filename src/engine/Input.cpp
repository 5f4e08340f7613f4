#include "engine/Input.h"

#include <algorithm>

namespace engine {

void Input::BeginFrame() {
    consumedByWidget_ = false;
    backPressed_ = backQueued_;
    backQueued_ = false;
    if (backPressed_ && backObserver_) backObserver_();
    std::erase_if(pointers_, [](const Pointer& p) { return p.ended; });
    for (auto& p : pointers_) p.began = false;
    if (cancelQueued_) {
        cancelQueued_ = false;
        for (auto& p : pointers_) {
            p.held = false;
            p.ended = true;
            p.cancelled = true;
            cancelledIds_.push_back(p.id);
        }
    }
    // A pointer that goes down and up within one frame still shows as a tap: the down is
    // delivered this frame and the up waits for the next one.
    while (!queue_.empty()) {
        const PointerEvent e = queue_.front();
        // The rest of a cancelled touch: dropped until that finger goes down again.
        if (const auto c = std::find(cancelledIds_.begin(), cancelledIds_.end(), e.id);
            c != cancelledIds_.end()) {
            if (e.type != PointerEvent::Type::Down) {
                queue_.pop_front();
                continue;
            }
            cancelledIds_.erase(c);
        }
        auto it = std::find_if(pointers_.begin(), pointers_.end(),
                               [&](const Pointer& p) { return p.id == e.id; });
        if (e.type == PointerEvent::Type::Down) {
            if (it == pointers_.end())
                pointers_.push_back({e.id, e.screen, true, true, false});
            else if (it->ended)
                break;
            else
                it->screen = e.screen;
        } else {
            if (it == pointers_.end()) {
                queue_.pop_front();
                continue;
            }
            if (it->ended || (it->began && e.type == PointerEvent::Type::Up)) break;
            it->screen = e.screen;
            if (e.type == PointerEvent::Type::Up) {
                it->held = false;
                it->ended = true;
            }
        }
        if (e.id == 0 || pointers_.size() <= 1) lastPosition_ = e.screen;
        if (observer_) observer_(e);
        queue_.pop_front();
    }
}

void Input::Reset() {
    queue_.clear();
    pointers_.clear();
    consumedByWidget_ = false;
    backQueued_ = backPressed_ = false;
    cancelQueued_ = false;
    cancelledIds_.clear();
}

}  // namespace engine
