/*
 * Runs the end of a won level. Victory() turns off the ninja's collider, starts the "Hit" clip of
 * the enemies that have one and remembers those enemies. Two routes then lead to EndOnce(): the
 * first "Hit" clip to finish, through OnDes, or a sequence that waits until the remembered enemies
 * are gone. EndOnce lets only the first of them through, destroys the enemy group and, after a
 * delay, passes on to DodgeGameUI.
 */
#include "minigames/dodge/DodgeGameLevel.h"

#include "core/WaitToDoSomething.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/CircleCollider2D.h"
#include "minigames/dodge/DodgeGameUI.h"
#include "minigames/dodge/DodgeNames.h"
#include "minigames/dodge/DodgeTarget.h"
#include "presentation/AudioManager.h"

namespace minigames::dodge {

void DodgeGameLevel::Awake() {
    FindParts();
}

void DodgeGameLevel::Start() {
    FindParts();
}

// Called again from Victory, so a part that was not there at Awake or Start still gets found; a
// handle that resolves is kept.
void DodgeGameLevel::FindParts() {
    if (!_ninja) _ninja = gameObject().FindChild(kNinjaObject);
    if (!_enemys) _enemys = gameObject().FindChild(kEnemys);
}

void DodgeGameLevel::Victory() {
    if (victory_) return;
    victory_ = true;
    FindParts();
    presentation::AudioManager::Instance().PlayEffect("explode");
    engine::GameObject* group = _enemys.get();
    // With nothing to explode there is no clip to wait for, so the ending starts at once.
    if (!group || group->children().empty()) {
        EndOnce();
        return;
    }
    if (engine::GameObject* ninja = _ninja.get())
        if (auto* area = ninja->GetComponent<engine::CircleCollider2D>()) area->SetEnabled(false);
    // Every enemy explodes, the last one too: with one enemy left the win panel must still come.
    const std::vector<engine::GameObject*> enemies = group->children();
    // The loop walks a copy of the child list, so a change to the group's children during it
    // cannot upset the iteration.
    for (engine::GameObject* enemy : enemies) {
        _child = enemy;
        if (auto* target = enemy->GetComponent<DodgeTarget>()) target->Shoot();
        engine::GameObject* body = enemy->children().empty() ? nullptr : enemy->children()[0];
        auto* skeleton = body ? body->GetComponent<engine::SkeletonAnimation>() : nullptr;
        // An enemy without the clip gets the effect but is not waited for.
        if (skeleton && skeleton->HasClip("Hit")) {
            skeleton->PlayAnimation("Hit", 1);
            skeleton->onComplete.AddListener([this](const std::string& clip) { OnDes(clip); },
                                             this);
            exploding_.emplace_back(enemy);
        }
        PlaceCopy(_effect, body ? body->transform().position() : enemy->transform().position());
    }
    // A bomb may rush out of the arena before its explosion has played: once every exploding
    // enemy is gone, the ending runs all the same.
    engine::Ref<DodgeGameLevel> self(this);
    // The sequence runs on the level's object because EndOnce destroys the enemy group. If no
    // enemy had the clip, the list is empty and the wait is over at its first check.
    gameObject().StartSequence(engine::Sequence()
                                   .WaitUntil([self] {
                                       if (!self) return true;
                                       for (const auto& e : self->exploding_)
                                           if (e.alive()) return false;
                                       return true;
                                   })
                                   .Do([self] {
                                       if (self) self->EndOnce();
                                   }));
}

void DodgeGameLevel::OnDes(const std::string& clip) {
    if (clip == "Hit") EndOnce();
}

void DodgeGameLevel::EndOnce() {
    // The explosions end together; the panel comes once.
    if (ended_) return;
    ended_ = true;
    engine::Ref<DodgeGameLevel> self(this);
    core::WaitToDoSomething::Instance().DoThis(kPanelDelaySeconds, [self] {
        if (self) self->SetnextUI();
    });
    // Without the group, the wave code of DodgeGameLevel2 and DodgeGameLevel3 makes no more
    // enemies.
    if (engine::GameObject* group = _enemys.get()) group->Destroy();
}

void DodgeGameLevel::SetnextUI() {
    presentation::AudioManager::Instance().PlayEffect("win");
    if (DodgeGameUI* ui = DodgeGameUI::Find()) ui->SetnextUI();
}

}  // namespace minigames::dodge
