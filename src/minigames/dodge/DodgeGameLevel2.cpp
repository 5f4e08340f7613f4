/*
 * Spawns bombs and the big block on timers. SetSpecies picks the mode and starts sequences on this
 * object; their steps choose spawn points and end in CreateEnemy2, which makes the enemy in the
 * group, moves it to the point and fades it in. The points and the factory `_enemy2` must be set
 * before the first step runs, or that step spawns nothing.
 */
#include "minigames/dodge/DodgeGameLevel2.h"

#include "core/IndexRandomNum.h"
#include "core/Random.h"
#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "minigames/dodge/DodgeBomb.h"
#include "minigames/dodge/DodgeNames.h"
#include "presentation/AudioManager.h"

namespace minigames::dodge {

void DodgeGameLevel2::Awake() {
    _enemys = gameObject().FindChild(kEnemys);
}

void DodgeGameLevel2::Start() {
    if (!_enemys) _enemys = gameObject().FindChild(kEnemys);
}

bool DodgeGameLevel2::TimeRuns() {
    return engine::Engine::Get().clock().timeScale() != 0;
}

// Runs `step` once after `firstSeconds`, then starts a second, looping sequence that waits
// `periodSeconds` before each run. Looping the first one would repeat the opening wait too. With 2
// and 5 the steps come at 2, 7, 12 s.
void DodgeGameLevel2::Every(float firstSeconds, float periodSeconds,
                            void (DodgeGameLevel2::*step)()) {
    engine::Ref<DodgeGameLevel2> self(this);
    auto run = [self, step] {
        if (self) (self.get()->*step)();
    };
    gameObject().StartSequence(
        engine::Sequence().Wait(firstSeconds).Do(run).Do([self, periodSeconds, run] {
            if (self)
                self->gameObject().StartSequence(
                    engine::Sequence().Wait(periodSeconds).Do(run).Loop());
        }));
}

void DodgeGameLevel2::SetSpecies(int index) {
    engine::Ref<DodgeGameLevel2> self(this);
    if (index == 1) {
        Every(kFirstWaveSeconds, kWaveSeconds, &DodgeGameLevel2::Species1);
    } else if (index == 2) {
        // The block comes once, so this is no Every. Species2 starts the single bombs itself, so
        // their first 5 s count from the block: 2 + 5 = 7 s after this call.
        gameObject().StartSequence(engine::Sequence().Wait(kFirstWaveSeconds).Do([self] {
            if (self) self->Species2();
        }));
    }
}

void DodgeGameLevel2::Species1() {
    if (!TimeRuns() || !_enemys) return;
    // Arms the rush sound again; PlayAudio clears the flag, so it sounds at most once per wave.
    _playaudiobool = true;
    if (_point.size() < 6) return;
    const auto r = core::IndexRandomNum::GetRandom(3);
    // Two of the left points and, opposite the free one, one of the right points: every lane
    // gets one bomb, one of them from the other side (none in the first bomb level).
    for (int index : {r[0], r[1], r[2] + 3}) {
        // A shuffle of 2, 0, 1 gives the points 2, 0 and 1 + 3 = 4; with `_oneLaneFree` point 4 is
        // skipped and two bombs come.
        if (_oneLaneFree && index >= 3) continue;
        if (engine::GameObject* p = _point[static_cast<std::size_t>(index)].get())
            CreateEnemy2(*p, 1);
    }
}

void DodgeGameLevel2::Species2() {
    if (engine::GameObject* p = _point.empty() ? nullptr : _point[0].get()) {
        // CreateEnemy2 reads the point's position, so the point is moved just for that call and
        // put back; otherwise later single bombs at point 0 would start shifted.
        p->transform().localPosition.x += kBlockShift;
        CreateEnemy2(*p, 0);
        p->transform().localPosition.x -= kBlockShift;
    }
    Every(kFirstSingleSeconds, kSingleSeconds, &DodgeGameLevel2::species2);
}

void DodgeGameLevel2::species2() {
    // The draw below gives 0 to 4, so five points are enough here, while a wave needs six.
    if (_point.size() < 5) return;
    _ran = core::Random::Range(0, 5);
    if (engine::GameObject* p = _point[static_cast<std::size_t>(_ran)].get()) CreateEnemy2(*p, 1);
}

void DodgeGameLevel2::CreateEnemy2(engine::GameObject& point, int species) {
    engine::GameObject* group = _enemys.get();
    // A group already marked for destruction may still resolve through its handle, hence the
    // second test.
    if (!group || group->destroyPending() || !_enemy2) return;
    engine::GameObject& bomb = _enemy2(group, species);
    bomb.transform().SetPosition(point.transform().position());
    if (auto* behaviour = bomb.GetComponent<DodgeBomb>()) behaviour->SetSpecies(species);
    for (const char* part : {kBlockBody, kBombShadow}) {
        engine::GameObject* o = bomb.FindDescendant(part);
        if (auto* sprite = o ? o->GetComponent<engine::SpriteRenderer>() : nullptr)
            engine::Tween::Fade(*sprite, 1, kFadeInSeconds);
    }
}

void DodgeGameLevel2::PlayAudio() {
    if (!_playaudiobool) return;
    _playaudiobool = false;
    presentation::AudioManager::Instance().PlayEffect("move");
}

}  // namespace minigames::dodge
