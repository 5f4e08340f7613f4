#pragma once
// One icon of the title's mini-game row: hidden until the row opens; pressed, it loads its
// mini-game. An icon whose game is not in this build yet is greyed and only gives a soft sound.
#include <string>

#include "engine/Component.h"

namespace hub {

class SmallGameIcon : public engine::Component {
  public:
    std::string smallGameName;  // the scene to load

    void Start() override;
    void OnDestroy() override;

    void LoadSmallGame();
    void Show();
    void Close();

  private:
    int showListener_ = -1;
    int closeListener_ = -1;
};

// True when the scene `name` is in this build (its entrance can be used).
[[nodiscard]] bool MiniGameAvailable(const std::string& name);
// Loads mini-game `name` with the loader's flags, or, when the game is not in this build,
// plays the soft "not yet" sound and stays.
void EnterMiniGame(const std::string& name, bool fIn, bool withScene);

}  // namespace hub
