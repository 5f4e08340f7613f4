#pragma once
// Makes and removes the level objects (each a copy of a level template, a child of the manager)
// and moves the two arena doors: closed at x +-8.5 while a level is played, open at +-18.5.
#include <vector>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "minigames/dodge/DodgeTemplate.h"

namespace minigames::dodge {

class DodgeNinja;

class DodgeManager : public core::SceneRole<DodgeManager> {
  public:
    std::vector<ObjectTemplate> _levels;  // level templates by template index
    engine::ObjectHandle _door[2];        // [0] left, [1] right
    engine::ObjectHandle _level;          // the level in play

    void Awake() override { RegisterInstance(); }

    void CreateLevels(int index);
    // A level of template index `index` can be made.
    [[nodiscard]] bool HasTemplate(int index) const;
    void DesLevel();
    void ClearLevel();
    void MoveDoor();
    void VictoryManager();
    // Gives the ninja of the level in play its continue state; null when there is none.
    DodgeNinja* SetNinjaContinue();

    // The ninja of the level in play (null when none).
    [[nodiscard]] DodgeNinja* ninja() const;

  private:
    void MoveDoors(float leftX, float rightX);
};

}  // namespace minigames::dodge
