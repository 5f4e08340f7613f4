/*
 * Keeps the level in play: CreateLevels removes the old one, builds a copy of a template as a
 * child of the manager and stores its handle in _level. The ninja lookup, the continue state and
 * the victory all go through that handle and do nothing when it is empty. The doors are separate:
 * ClearLevel opens them, but closing them takes a call to MoveDoor, as CreateLevels leaves them
 * alone.
 */
#include "minigames/dodge/DodgeManager.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/tween/Tween.h"
#include "minigames/dodge/DodgeGameLevel.h"
#include "minigames/dodge/DodgeGameLevel2.h"
#include "minigames/dodge/DodgeNames.h"
#include "minigames/dodge/DodgeNinja.h"
#include "presentation/AudioManager.h"

namespace minigames::dodge {

namespace {

// Template indexes 6 and 8 are the bomb template: 6 in its first spawn mode with a lane left
// free, 8 in its second spawn mode.
int SourceTemplate(int index) {
    return index == kBombSinglesTemplate || index == kGentleBombTemplate ? kBombTemplate : index;
}

}  // namespace

bool DodgeManager::HasTemplate(int index) const {
    const int source = SourceTemplate(index);
    return source >= 0 && static_cast<std::size_t>(source) < _levels.size() &&
           _levels[static_cast<std::size_t>(source)];
}

void DodgeManager::CreateLevels(int index) {
    // The old level goes before the new index is checked, so a refused index leaves the arena
    // without a level.
    DesLevel();
    engine::Log("CreateLevels " + std::to_string(index));
    const bool bombs = SourceTemplate(index) == kBombTemplate;
    const int source = SourceTemplate(index);
    if (!HasTemplate(index)) {
        engine::LogWarning("dodge: no level template " + std::to_string(index));
        return;
    }
    engine::GameObject& level = _levels[static_cast<std::size_t>(source)](&gameObject());
    if (bombs)
        if (auto* waves = level.GetComponent<DodgeGameLevel2>()) {
            // All three bomb indexes share template 1 and differ only here: 1 gives species 1 with
            // no lane kept free, 6 species 1 with one lane free, 8 species 2 with no lane kept
            // free.
            waves->_oneLaneFree = index == kGentleBombTemplate;
            waves->SetSpecies(index == kBombSinglesTemplate ? 2 : 1);
        }
    _level = &level;
}

void DodgeManager::DesLevel() {
    // Every child of the manager is taken for a level, so an object that must outlast a level
    // change cannot be parented here.
    for (engine::GameObject* child : gameObject().children()) child->Destroy();
}

void DodgeManager::ClearLevel() {
    engine::Engine::Get().clock().SetTimeScale(1);
    MoveDoors(-kDoorOpenX, kDoorOpenX);
    DesLevel();
}

void DodgeManager::MoveDoor() {
    presentation::AudioManager::Instance().PlayEffect("door");
    MoveDoors(-kDoorClosedX, kDoorClosedX);
}

void DodgeManager::MoveDoors(float leftX, float rightX) {
    if (engine::GameObject* left = _door[0].get()) engine::Tween::MoveX(*left, leftX, kDoorSeconds);
    if (engine::GameObject* right = _door[1].get())
        engine::Tween::MoveX(*right, rightX, kDoorSeconds);
}

void DodgeManager::VictoryManager() {
    engine::GameObject* level = _level.get();
    if (auto* victory = level ? level->GetComponent<DodgeGameLevel>() : nullptr) victory->Victory();
}

DodgeNinja* DodgeManager::ninja() const {
    engine::GameObject* level = _level.get();
    // Looked up by name on each call and not stored, so no pointer into a removed level is kept.
    engine::GameObject* ninja = level ? level->FindChild(kNinjaObject) : nullptr;
    return ninja ? ninja->GetComponent<DodgeNinja>() : nullptr;
}

DodgeNinja* DodgeManager::SetNinjaContinue() {
    DodgeNinja* found = ninja();
    if (found) found->SetNinjaContinue();
    return found;
}

}  // namespace minigames::dodge
