/*
 * Runs two timed sequences on its own object, one for the opening targets and one for the numbered
 * waves. Both end in CreateEnemy3, which puts a template copy under the enemies group. The
 * callbacks test their reference first and do nothing once the component is gone.
 */
#include "minigames/dodge/DodgeGameLevel3.h"

#include "core/IndexRandomNum.h"
#include "minigames/dodge/DodgeNames.h"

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
    // A looped inner sequence is started after the first wave so that the 7 s wait happens once:
    // waves fall at 7, 12, 17 s and so on.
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
    // Counted before the size check, so the first wave that runs is number 1.
    _count += 1;
    if (_points.size() < 6) return;
    const auto shuffled = core::IndexRandomNum::GetRandom5(6);
    const int n = TargetsInWave(_count);
    for (int i = 0; i < n; ++i)
        if (engine::GameObject* p = _points[static_cast<std::size_t>(shuffled[i])].get())
            CreateEnemy3(*p);
}

void DodgeGameLevel3::CreateEnemy3(engine::GameObject& point) {
    engine::GameObject* group = _enemys.get();
    if (!group || group->destroyPending() || !_enemy3) return;
    engine::GameObject& target = _enemy3(group);
    target.transform().SetPosition(point.transform().position());
}

}  // namespace minigames::dodge
