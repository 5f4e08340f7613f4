/*
 * Holds the tweens, advances them once per PostUpdate and removes finished ones only at the end of
 * that pass. Stopping a tween just marks it finished, so a callback can kill or add tweens without
 * shifting the entries being walked. Handles and the queries here therefore test the finished
 * flag, not presence in the list.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

std::shared_ptr<Tweener> TweenSystem::Add(std::shared_ptr<Tweener> tween) {
    tween->createdFrame = Engine::Get().clock().frameCount();
    tweens_.push_back(tween);
    return tween;
}

void TweenSystem::PostUpdate() {
    Clock& clock = Engine::Get().clock();
    const std::uint64_t frame = clock.frameCount();
    // Callbacks may add tweens (they start next frame) or kill others: walk by index, holding
    // each tween while it runs.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count && i < tweens_.size(); ++i) {
        std::shared_ptr<Tweener> t = tweens_[i];
        if (t->finished()) continue;
        if (!t->TargetAlive()) {
            t->Kill(false);
            continue;
        }
        // A tween made in frame 10 first advances in frame 11, whichever part of frame 10 made it.
        if (frame <= t->createdFrame) continue;
        t->Advance(t->unscaledTime ? clock.unscaledDeltaTime() : clock.deltaTime());
    }
    std::erase_if(tweens_, [](const auto& t) { return t->finished(); });
}

int TweenSystem::KillTweensOf(const GameObject& object, bool complete) {
    int killed = 0;
    // Completion callbacks may add tweens for the same object; those lie beyond this count and
    // survive the call.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count && i < tweens_.size(); ++i) {
        std::shared_ptr<Tweener> t = tweens_[i];
        if (t->finished() || t->owner.get() != &object) continue;
        t->Kill(complete);
        ++killed;
    }
    return killed;
}

bool TweenSystem::IsTweening(const GameObject& object) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const auto& t) { return !t->finished() && t->owner.get() == &object; });
}

std::size_t TweenSystem::activeCount() const {
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(),
                                                  [](const auto& t) { return !t->finished(); }));
}

}  // namespace engine
