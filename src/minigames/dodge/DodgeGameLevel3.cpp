/*
 * Spawns targets on timers. Start schedules one opening set and a repeating wave; StartSpecies and
 * Species1 choose the points, and CreateEnemy3 makes a target at each. Species1 first asks Taken
 * whether a standing target holds the point. `_points` and `_enemy3` must be filled by the time
 * the first set is due.
 */
#include "minigames/dodge/DodgeGameLevel3.h"

#include "core/IndexRandomNum.h"
#include "minigames/dodge/DodgeNames.h"
#include "minigames/dodge/DodgeTarget.h"

namespace minigames::dodge {

void DodgeGameLevel3::Awake() {
    _enemys = gameObject().FindChild(kEnemys);
}

void DodgeGameLevel3::Start() {
    if (!_enemys) _enemys = gameObject().FindChild(kEnemys);
    engine::Ref<DodgeGameLevel3> self(this);
    gameObject().StartSequence(engine::Sequence().Wait(kStartSeconds).Do([self] {
        if (self) self->StartSpecies();
    }));
    auto wave = [self] {
        if (self) self->Species1();
    };
    // The loop waits before each run, so the first wave needs its own sequence: waves come at 7,
    // 12, 17 s.
    gameObject().StartSequence(engine::Sequence().Wait(kFirstWaveSeconds).Do(wave).Do([self, wave] {
        if (self)
            self->gameObject().StartSequence(engine::Sequence().Wait(kWaveSeconds).Do(wave).Loop());
    }));
}

int DodgeGameLevel3::TargetsInWave(int wave) {
    return wave <= 2 ? 4 : wave <= 4 ? 5 : 6;
}

void DodgeGameLevel3::StartSpecies() {
    for (std::size_t i = 0; i < 4 && i < _points.size(); ++i)
        if (engine::GameObject* p = _points[i].get()) CreateEnemy3(*p);
}

void DodgeGameLevel3::Species1() {
    // Counts the wave even when it places nothing, so the sizes grow with time and not with
    // targets made.
    _count += 1;
    if (_points.size() < 6) return;
    const auto shuffled = core::IndexRandomNum::GetRandom5(6);
    // The wave's targets go to the first points of the shuffle that no standing target holds:
    // two on one point look like one, and one beam shoots only one of them.
    int left = TargetsInWave(_count);
    // Stops when the wave is complete or the points run out. Wave 5 wants six targets; with two
    // points held it makes four.
    for (std::size_t i = 0; i < shuffled.size() && left > 0; ++i) {
        engine::GameObject* p = _points[static_cast<std::size_t>(shuffled[i])].get();
        if (!p || Taken(*p)) continue;
        CreateEnemy3(*p);
        --left;
    }
}

bool DodgeGameLevel3::Taken(const engine::GameObject& point) const {
    const engine::GameObject* group = _enemys.get();
    if (!group) return false;
    const engine::Vec2 at = point.transform().position().xy();
    for (const engine::GameObject* child : group->children()) {
        const auto* target = child->GetComponent<DodgeTarget>();
        // Only a target with `_isDes` set and not about to be destroyed holds its point. The
        // distance ignores depth and must be below 0.3: a target 0.2 away blocks the point, one
        // 0.3 away does not.
        if (target && target->_isDes && !child->destroyPending() &&
            engine::Vec2::Distance(child->transform().position().xy(), at) < kSamePointUnits)
            return true;
    }
    return false;
}

void DodgeGameLevel3::CreateEnemy3(engine::GameObject& point) {
    engine::GameObject* group = _enemys.get();
    if (!group || group->destroyPending() || !_enemy3) return;
    engine::GameObject& target = _enemy3(group);
    target.transform().SetPosition(point.transform().position());
}

}  // namespace minigames::dodge
