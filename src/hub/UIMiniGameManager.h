#pragma once
// The title's fixed menu of three mini-game buttons: the sliding-block puzzle, the tower game
// and the dodge game, each loaded behind the loader's cover. Buttons of games not in this build
// yet are greyed and only give a soft sound.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "presentation/SceneNames.h"

namespace hub {

class UIMiniGameManager : public engine::Component {
  public:
    static constexpr const char* kGame1 = presentation::SceneNames::kPuzzle;
    static constexpr const char* kGame2 = presentation::SceneNames::kTower;
    static constexpr const char* kGame3 = presentation::SceneNames::kDodgeGame;

    engine::Ref<engine::Button> _btnGame1;
    engine::Ref<engine::Button> _btnGame2;
    engine::Ref<engine::Button> _btnGame3;

    void Start() override;
};

}  // namespace hub
