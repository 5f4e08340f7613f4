#pragma once
// The scheduler of the automatic pop-ups: after recTimer seconds of play a game recommendation,
// after rateTimer a request for a five-star rating, each once per run and only at a good
// moment (a notifier screen is up, "LoadMoreOfUs_Open", or a panel has stopped the clock); and
// after miniTimer the mini-game hint, once, only in the scene mainSceneName. Play time is game
// time summed over every scene. Nothing pops up while the scene loader is changing scenes
// (its cover also stops the clock). One service for the run; a later copy yields.
#include <string>

#include "core/Singleton.h"
#include "presentation/SceneNames.h"

namespace ads {

class LoadMoreOfUs : public core::Singleton<LoadMoreOfUs> {
  public:
    static constexpr const char* kRecTemplate = "自动弹出游戏推荐Canvas";
    static constexpr const char* kRateTemplate = "自动弹出评分Canvas";
    static constexpr const char* kMiniHintTemplate = "自动弹出小游戏点击提示Canvas";

    std::string strNameOfRecPrefabs = kRecTemplate;
    float recTimer = 180;
    std::string strNameOfRatePrefabs = kRateTemplate;
    float rateTimer = 360;
    // The title, where the mini-game buttons are.
    std::string mainSceneName = presentation::SceneNames::kTitle;
    std::string strNameOfMiniPrefabs = kMiniHintTemplate;
    float miniTimer = 240;

    float _time = 0;
    bool isRecShowed = false;
    bool isRateShowed = false;
    bool isClickMeInvoked = false;
    bool isRightTime = false;

    void LoadMoreOfUs_Open() { isRightTime = true; }
    void LoadMoreOfUs_Close() { isRightTime = false; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    bool subscribed_ = false;
};

}  // namespace ads
