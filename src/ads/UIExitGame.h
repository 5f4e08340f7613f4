#pragma once
// The exit panel the back key opens (Escape on the desktop), in every scene: it recommends one
// of the maker's games (a new random one at every press of the back key; with an empty list no
// game and a go button that does nothing), closes to play on, or quits. It lasts for the run;
// the game clock stands still while it is up, whatever the game under it does, and runs at the
// scale set last when it closes. The key does nothing while a scene change is on its way.
//
// Objects: "ExitGamePanel" (the panel), "ExitGameIcon", "ExitGameGo", "ExitGameClose",
// "ExitGameQuit".
#include <vector>

#include "ads/SpreadUIData.h"
#include "ads/TimeStop.h"
#include "core/Singleton.h"
#include "engine/GameObject.h"

namespace ads {

class UIExitGame : public core::Singleton<UIExitGame> {
  public:
    // Above the loading cover: the panel is never up unseen.
    static constexpr int kSortingOrder = 30200;

    engine::ObjectHandle objExitUI;
    std::vector<engine::ObjectHandle> _imgs;
    std::vector<SpreadUINode> _spreadUIList;
    engine::ObjectHandle _gameIcon;
    engine::ObjectHandle _gameName;
    int _index = -1;

    void Show();
    void SetImg();
    void SetGameIcon();
    void GoToShownGame();
    void Close();
    void ExitGame();
    [[nodiscard]] bool shown() const;

    void Awake() override;
    void Update() override;

  private:
    void Build();
    TimeStop time_;
    bool builtInChinese_ = true;
};

}  // namespace ads
